#pragma once

#include <QTranslator>

namespace varmok {

// Qt's own texts (the buttons of message boxes, the file dialog) in the interface language:
// Turkish operators see "Evet" and "Hayır".
class QtLanguage {
  public:
    ~QtLanguage();
    // 1 English, anything else Turkish. Returns false when Qt's Turkish texts are not installed.
    bool Apply(int language);

  private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace varmok
