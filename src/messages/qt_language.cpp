/*
 * Installs Qt's Turkish translation of its own texts into the running application, taking out any
 * earlier installation first so that switching the language back and forth never stacks
 * translators.
 */
#include "messages/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

QtLanguage::~QtLanguage() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

bool QtLanguage::Apply(int language) {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
    if (language == 1) return true;
    // The translation is loaded only on the first Turkish switch and kept, so later switches only
    // install it again.
    if (translator_.isEmpty() &&
        !translator_.load(u"qtbase_tr"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}

}  // namespace varmok
