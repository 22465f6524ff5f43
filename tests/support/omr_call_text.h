#pragma once

#include "device/recording_omr_api.h"

#include <QStringList>

namespace varmok::test {

// A logged reader call as one short text, "OMR_EjectSheet(2)" or "_OMR_SendData("BR1,0",5)",
// so a test can compare a whole call order in one go.
inline QString CallText(const OmrCall& call) {
    QStringList args;
    for (const QVariant& arg : call.args) {
        if (arg.typeId() == QMetaType::QByteArray)
            args << u'"' + QString::fromLatin1(arg.toByteArray()) + u'"';
        else if (arg.typeId() == QMetaType::QString)
            args << u'"' + arg.toString() + u'"';
        else
            args << QString::number(arg.toLongLong());
    }
    return call.name + u'(' + args.join(u',') + u')';
}

inline QStringList CallTexts(const RecordingOmrApi& api, qsizetype from = 0) {
    QStringList texts;
    for (qsizetype i = from; i < api.calls().size(); ++i) texts << CallText(api.calls()[i]);
    return texts;
}

}  // namespace varmok::test
