# The hardening Debian builds its packages with (dpkg-buildflags): checked copies of the C
# library's memory and string functions where the size is known (they need the optimizer, so
# not in Debug builds), stack guards, and the relocations resolved at start and then made
# read-only. The sanitizer builds go without: they check memory themselves.
if(NOT VP_SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2> -fstack-protector-strong)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
