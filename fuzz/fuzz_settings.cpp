// A settings file from the fuzzer, loaded as at start-up; what it loads must then save and
// load again to the same file, or a save would change settings nobody touched.
#include "settings/app_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace varmok;
    SettingsModel panel;
    AppSettings settings;
    ApplySettingsLines(SettingsFileLines(QByteArrayView(data, static_cast<qsizetype>(size))), panel,
                       settings);
    const QByteArray saved = ComposeSettingsFile(panel, settings);

    SettingsModel panel2;
    AppSettings settings2;
    ApplySettingsLines(SettingsFileLines(saved), panel2, settings2);
    const QByteArray savedAgain = ComposeSettingsFile(panel2, settings2);
    if (saved != savedAgain) {
        std::fprintf(stderr, "settings change on a second save:\n%s\n--\n%s\n", saved.constData(),
                     savedAgain.constData());
        std::abort();
    }
    return 0;
}
