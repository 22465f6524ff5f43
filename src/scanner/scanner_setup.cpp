/*
 * Turns a ScannerSetup into SANE option values and reads back what the device took.
 * ApplyScannerSetup sets grey mode, depth and resolution, then picks a duplex or single-sided
 * feeder source. It sets the scan area to the form's page in each option's own unit and applies
 * the user's options last, so that they override. ScansBothSides and ScanResolution read the
 * settings back from the same SaneOptions, and OfferOf lists sources, duplex ability and
 * resolutions for the operator. DescribeScanner opens a device only long enough to build that
 * offer, and source names are classed purely by the words they contain, matched
 * case-insensitively.
 */
#include "scanner/scanner_setup.h"

#include "messages/english_text.h"
#include "scanner/sane_session.h"
#include "scanner/sane_status_text.h"

#include <sane/saneopts.h>

#include <algorithm>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSource = QString::fromLatin1(SANE_NAME_SCAN_SOURCE);
const QString kMode = QString::fromLatin1(SANE_NAME_SCAN_MODE);
const QString kDepth = QString::fromLatin1(SANE_NAME_BIT_DEPTH);
const QString kResolution = QString::fromLatin1(SANE_NAME_SCAN_RESOLUTION);
// Converts millimetres to inches for options measured in pixels.
constexpr double kMmPerInch = 25.4;

// Grey under the names backends give it ("Gray", "Grayscale", "8bit Gray", "Grey").
QString GreyMode(const QStringList& modes) {
    // An exact match to SANE's standard grey value comes first; only when none matches does any
    // choice holding either spelling do, the first in the device's order. The result is empty when
    // the device offers no grey mode, and the caller then leaves the mode as it is.
    for (const QString& m : modes)
        if (m.compare(QString::fromLatin1(SANE_VALUE_SCAN_MODE_GRAY), Qt::CaseInsensitive) == 0)
            return m;
    for (const QString& m : modes)
        if (m.contains(u"gray"_s, Qt::CaseInsensitive) ||
            m.contains(u"grey"_s, Qt::CaseInsensitive))
            return m;
    return QString();
}

// The first source, in the device's order, that names a feeder and whose duplex wording matches
// `duplex`; a duplex source counts as a feeder because IsFeederSource accepts it. The result is
// empty when none fits.
QString FeederSource(const QStringList& sources, bool duplex) {
    for (const QString& s : sources)
        if (IsFeederSource(s) && IsDuplexSource(s) == duplex) return s;
    return QString();
}

// A length in the option's own unit: millimetres, or pixels at the resolution.
double InUnit(const SaneOptions& options, const QString& name, double mm, double dpi) {
    // For example 210 mm at 200 dpi becomes 210 / 25.4 * 200, about 1653.5 pixels; any other unit
    // gets the millimetres unchanged.
    return options.Unit(name) == SANE_UNIT_PIXEL ? mm / kMmPerInch * dpi : mm;
}

}  // namespace

bool ParseScannerOption(const QString& text, ScannerOption& option, QString& error) {
    // Only the first '=' splits, so a value may itself hold '='. The name is trimmed but the value
    // is kept as typed, and text with no '=' gives the whole trimmed text as the name with an
    // empty value.
    const qsizetype eq = text.indexOf(u'=');
    const QString name = eq < 0 ? text.trimmed() : text.left(eq).trimmed();
    if (name.isEmpty()) {
        error = EnglishText(MessageCode::ScannerOptionNotNameValue, {text});
        return false;
    }
    option = {name, eq < 0 ? QString() : text.mid(eq + 1)};
    return true;
}

bool IsFeederSource(const QString& source) {
    return source.contains(u"adf"_s, Qt::CaseInsensitive) ||
           source.contains(u"feeder"_s, Qt::CaseInsensitive) ||
           source.contains(u"document"_s, Qt::CaseInsensitive) || IsDuplexSource(source);
}

bool IsDuplexSource(const QString& source) {
    return source.contains(u"duplex"_s, Qt::CaseInsensitive);
}

QString ApplyScannerSetup(SaneOptions& options, const ScannerSetup& setup) {
    if (options.CanSet(kMode)) {
        const QString grey = GreyMode(options.Choices(kMode));
        if (!grey.isEmpty()) options.Set(kMode, grey);
    }
    if (options.CanSet(kDepth)) options.SetNearest(kDepth, 8);
    options.SetNearest(kResolution, setup.resolution);

    // Duplex is asked for only when back pages are read and duplex is allowed. When the device has
    // no duplex feeder the single-sided one is taken instead, and with no feeder at all the source
    // is left as it was.
    const bool duplex = setup.backPages && setup.duplex;
    if (options.CanSet(kSource)) {
        const QStringList sources = options.Choices(kSource);
        QString source = duplex ? FeederSource(sources, true) : QString();
        if (source.isEmpty()) source = FeederSource(sources, false);
        if (!source.isEmpty()) options.Set(kSource, source);
    }
    // Backends that keep both sides apart from the source.
    if (options.CanSet(u"duplex"_s)) options.Set(u"duplex"_s, duplex ? u"yes"_s : u"no"_s);
    // Every choice whose duplex wording matches is set in turn, so the last matching one stays
    // set.
    if (options.CanSet(u"adf-mode"_s)) {
        for (const QString& mode : options.Choices(u"adf-mode"_s))
            if (IsDuplexSource(mode) == duplex) options.Set(u"adf-mode"_s, mode);
    }

    // The scan area is the form's page; a feeder that knows the paper size is told it first.
    const FormGeometry form = setup.form ? *setup.form : FormGeometry::A4();
    // Read back after the resolution is set, so that pixel lengths use the resolution the device
    // took rather than the one asked for.
    const double dpi = ScanResolution(options, setup.resolution);
    for (const auto& [name, mm] :
         {std::pair{u"page-width"_s, form.pageWidth}, std::pair{u"page-height"_s, form.pageHeight},
          std::pair{QString::fromLatin1(SANE_NAME_SCAN_TL_X), 0.0},
          std::pair{QString::fromLatin1(SANE_NAME_SCAN_TL_Y), 0.0},
          std::pair{QString::fromLatin1(SANE_NAME_SCAN_BR_X), form.pageWidth},
          std::pair{QString::fromLatin1(SANE_NAME_SCAN_BR_Y), form.pageHeight}}) {
        options.SetNearest(name, InUnit(options, name, mm, dpi));
    }

    // The first option the device refuses stops the loop: its error is returned and the options
    // after it are not applied.
    for (const ScannerOption& option : setup.options) {
        const QString error = options.Set(option.name, option.value);
        if (!error.isEmpty()) return error;
    }
    return QString();
}

bool ScansBothSides(const SaneOptions& options) {
    // Any one of the three ways a backend can express duplex is enough: the source name, a nonzero
    // duplex option, or the adf-mode name.
    if (IsDuplexSource(options.Text(kSource))) return true;
    if (options.Number(u"duplex"_s).value_or(0) != 0) return true;
    return IsDuplexSource(options.Text(u"adf-mode"_s));
}

double ScanResolution(const SaneOptions& options, double fallback) {
    const std::optional<double> dpi = options.Number(kResolution);
    // A missing or non-positive reading falls back, so callers get a positive value whenever
    // `fallback` is positive.
    return dpi && *dpi > 0 ? *dpi : fallback;
}

ScannerOffer OfferOf(const SaneOptions& options) {
    ScannerOffer offer;
    offer.sources = options.Choices(kSource);
    const QStringList adfModes = options.Choices(u"adf-mode"_s);
    offer.duplex = std::any_of(offer.sources.begin(), offer.sources.end(), IsDuplexSource) ||
                   options.Has(u"duplex"_s) ||
                   std::any_of(adfModes.begin(), adfModes.end(), IsDuplexSource);
    // A device that lists its resolutions gives them as they are. One that only gives a range gets
    // the usual values inside it; a range of 75 to 300, for example, yields 100, 150, 200 and 300.
    // Values are truncated to whole numbers and non-positive ones dropped.
    QList<double> values = options.NumberChoices(kResolution);
    if (values.isEmpty()) {
        if (const auto range = options.Range(kResolution)) {
            for (double v : {100.0, 150.0, 200.0, 300.0, 400.0, 600.0})
                if (v >= range->first && v <= range->second) values.append(v);
        }
    }
    for (double v : values)
        if (v > 0) offer.resolutions.append(int(v));
    return offer;
}

bool DescribeScanner(const QString& device, ScannerOffer& offer, QString& error, int language) {
    offer = ScannerOffer();
    // The session is local to this call, and the handle opened below is closed before the
    // successful return.
    const SaneSession session;
    if (!session.ok()) {
        error = session.error(language);
        return false;
    }
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(device.toUtf8().constData(), &handle);
    if (status != SANE_STATUS_GOOD) {
        error = MessageText(
            {MessageCode::ScannerCannotOpen, {device, SaneStatusText(status, language)}}, language);
        return false;
    }
    offer = OfferOf(SaneOptions(handle));
    QList<ScannerDevice> devices;
    QString listError;
    // The model comes from the device list, matched by exact name. When listing fails or the
    // device is not listed, the offer is still returned with an empty model.
    if (ListScanners(devices, listError)) {
        for (const ScannerDevice& d : devices)
            if (d.name == device) offer.model = d.model;
    }
    sane_close(handle);
    return true;
}

}  // namespace varmok
