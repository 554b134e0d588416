# Sourced by web/build-deps and web/build: the environment emcc needs on Debian.
#   zuka_emscripten_env PREFIX

zuka_emscripten_env() {
  local prefix="$1" d
  # emcc runs JavaScript tools that require acorn from Debian's Node.js module folder; a node from elsewhere does
  # not look there by itself.
  for d in /usr/share/nodejs /usr/lib/nodejs; do
    if [ -d "$d/acorn" ]; then
      case ":${NODE_PATH:-}:" in *":$d:"*) ;; *) export NODE_PATH="$d${NODE_PATH:+:$NODE_PATH}" ;; esac
      break
    fi
  done
  # Debian ships emscripten's system libraries prebuilt in a frozen cache; a cache of our own would have to be
  # built and is refused, so EM_CACHE must not point elsewhere.
  unset EM_CACHE
  # Ports would be downloaded: every one that could be pulled in is switched off.
  export EMCC_CFLAGS="-sUSE_SDL=0 -sUSE_SDL_IMAGE=0 -sUSE_SDL_TTF=0 -sUSE_SDL_MIXER=0 -sUSE_FREETYPE=0 -sUSE_LIBPNG=0 -sUSE_ZLIB=0 -sUSE_HARFBUZZ=0"
  export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
}
