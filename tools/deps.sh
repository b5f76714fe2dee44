#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tarnex needs, and
# only those that are missing, so a second run touches nothing. Without an
# option: what building and starting it needs; --package: also what makes
# the .deb; --test: also every checker and file system the tests use.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # lupdate and lrelease, and the CMake functions that run them.
    qt6-tools-dev qt6-l10n-tools
    libgtest-dev libgmock-dev
    fonts-liberation
    xvfb xauth xdotool x11-utils
    coreutils
)
# --package: what building the .deb needs besides, and no more.
if [[ "${1:-}" == "--package" || "${1:-}" == "--test" ]]; then
    packages+=(dpkg-dev file fakeroot)
fi
if [[ "${1:-}" == "--test" ]]; then
    packages+=(desktop-file-utils appstream lintian e2fsprogs mount
        xfsprogs btrfs-progs fuse2fs)
    # A user-space file system that drops its writes, for the verification's tests.
    packages+=(libfuse3-dev fuse3)
    # Qt's own texts in the shipped languages, a Japanese font and xwd for
    # the screenshots of the windows in German and Japanese.
    packages+=(qt6-translations-l10n fonts-ipafont-gothic x11-apps)
    # Files are put in the Trash the way a desktop does it.
    packages+=(libglib2.0-bin)
    # The GNOME Files extension is read through Nautilus's typelib.
    packages+=(python3-nautilus)
    # The Trash's timer and service are checked by systemd-analyze.
    packages+=(systemd)
    # The shell completions are tried in the shells they are for.
    packages+=(zsh fish)
    # Reports are signed with ssh-keygen, and certificates read back as text.
    packages+=(openssh-client poppler-utils)
    # The end-to-end check reads the windows through AT-SPI on a bus of its own.
    packages+=(at-spi2-core python3-pyatspi dbus-daemon dbus-bin dbus-x11)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
