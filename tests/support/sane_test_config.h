#pragma once

#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

namespace varmok::test {

// A SANE configuration of the tests' own, in place of the system's: the frontend tester
// ("test", its feeder empty after every ten pages, any status on request) and the image-file
// reader ("pnm"), nothing else. Set before SANE is first initialised; child processes inherit it.
class SaneTestConfig {
  public:
    SaneTestConfig() {
        const QDir d(dir.path());
        WriteFile(d.filePath(QStringLiteral("dll.conf")), "test\npnm\n");
        // Room for an A4 page in the tester's scan area.
        WriteFile(d.filePath(QStringLiteral("test.conf")),
                  "number_of_devices 2\nmode Gray\ndepth 8\nhand-scanner false\n"
                  "three-pass false\nthree-pass-order RGB\nresolution_min 1.0\n"
                  "resolution_max 1200.0\nresolution_quant 1.0\nresolution 50.0\n"
                  "test-picture \"Solid white\"\ninvert-endianess false\nread-limit false\n"
                  "read-limit-size 1\nread-delay false\nread-delay-duration 1000\n"
                  "read-status-code \"Default\"\nfuzzy-parameters false\nppl-loss 0\n"
                  "non-blocking false\nselect-fd false\nenable-test-options false\n"
                  "geometry_min 0.0\ngeometry_max 400.0\ngeometry_quant 1.0\n"
                  "tl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n");
        WriteFile(d.filePath(QStringLiteral("pnm.conf")), "");
        qputenv("SANE_CONFIG_DIR", dir.path().toLocal8Bit());
    }
    QTemporaryDir dir;
};

}  // namespace varmok::test
