# QUIMBLY_SANITIZE builds every target with the named sanitizers, for example
#   cmake -B build-asan -DQUIMBLY_SANITIZE=address -DQUIMBLY_BUILD_BENCH=OFF
# (or address,undefined). Keep such a build in a folder of its own: its objects do not mix with plain ones.
set(QUIMBLY_SANITIZE "" CACHE STRING "Sanitizers to build with (address, undefined, address,undefined); empty for none")
if(QUIMBLY_SANITIZE)
  add_compile_options(-fsanitize=${QUIMBLY_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${QUIMBLY_SANITIZE})
endif()
