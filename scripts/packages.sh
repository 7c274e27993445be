# The Debian packages the scripts install, as bash arrays; sourced, not run.

# To build Corvex and run it on an X display.
build_packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libfreetype-dev libfontconfig-dev libx11-dev libxext-dev
  fonts-wine fonts-liberation fonts-urw-base35 fonts-dejavu-core
  xdg-utils
)

# To run every test: a locale with a decimal comma, and real X11 windows
# under Xvfb and each window manager the display tests use, driven and
# photographed.
test_packages=(
  locales
  xvfb xdotool wmctrl x11-utils imagemagick libxdamage-dev
  icewm openbox xfwm4 mutter metacity fluxbox dbus-daemon
)

# Installs the packages given, as root; does nothing for other users, who
# are expected to have them.
install_packages() {
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null
  fi
}
