# Where the game lies, installed and in the build tree. Installed, as Debian's policy places a
# game: the program in games/ (/usr/games), its data in share/games/valpernoise and the modules it
# loads when first needed (windows/Modules.h) in lib/games/valpernoise. kvr, the tool of the
# game's knowledge base, goes to games/ beside it: a package of games holds its programs there.
# The build tree's bin/ holds every program built (the game, kvr, the tests, the benchmarks) and
# stands where games/ stands once installed, one folder under the top; the data and the modules
# lie at the same places under both tops, so the program finds them by the same relative paths.
set(VP_GAME_BINDIR games)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(VP_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/games/valpernoise)
set(VP_DATA_BUILD_DIR ${CMAKE_BINARY_DIR}/${VP_DATA_SUBDIR})
set(VP_MODULES_SUBDIR lib/games/valpernoise)

# VAR := the path from the program's folder to SUBDIR, the same in both trees.
function(vp_path_from_program var subdir)
  file(RELATIVE_PATH installed /${VP_GAME_BINDIR} /${subdir})
  file(RELATIVE_PATH built ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_BINARY_DIR}/${subdir})
  if(NOT installed STREQUAL built)
    message(FATAL_ERROR "${subdir} lies at ${installed} from the installed program but at ${built} in the build tree")
  endif()
  set(${var} ${installed} PARENT_SCOPE)
endfunction()
