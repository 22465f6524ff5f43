#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev
          clang-format ccache qt6-webengine-dev qt6-pdf-dev qt6-translations-l10n
          qt6-tools-dev qt6-l10n-tools
          libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libzxing-dev
          clang libclang-rt-14-dev xvfb xauth fonts-dejavu-core
          libsane-dev libsane1 dpkg-dev lintian desktop-file-utils appstream)
packages+=(libjpeg-dev libpng-dev libtiff-dev libopencv-calib3d-dev libpq-dev postgresql)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
