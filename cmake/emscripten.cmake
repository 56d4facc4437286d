# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

# Settings of the WebAssembly build (emcmake cmake), included by the top-level
# CMakeLists.txt. Only the name core, orvaldi-nomi and their tests are built.

# Without this every throw aborts: orvaldi-nomi reports bad usage by catching
# what the name core throws. WebAssembly's own exceptions, not JavaScript
# trampolines around every call that may throw: a smaller and quicker module.
add_compile_options(-fwasm-exceptions)
# The default heap is 16 MiB and fixed: figures of a large style need more.
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# The web page fetches and compiles the whole module before its first name,
# so size counts for more than the last few percent of speed; optimised
# across the libraries at link time, the page's engine is 6 % smaller.
add_compile_options($<$<CONFIG:Release>:-Oz> $<$<CONFIG:Release>:-flto>)
add_link_options($<$<CONFIG:Release>:-Oz> $<$<CONFIG:Release>:-flto>)

# The linker's JavaScript passes need acorn, which Debian keeps where Node
# does not look by default (package node-acorn).
find_path(ORVALDI_ACORN_DIR acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
          DOC "Folder holding the Node module acorn (Debian: node-acorn)")
if(ORVALDI_ACORN_DIR)
  set(node_path ${ORVALDI_ACORN_DIR})
  if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    string(APPEND node_path ":$ENV{NODE_PATH}")
  endif()
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${node_path})
endif()

# Programs that run under Node, with the machine's files, arguments,
# environment, standard streams and exit code, like native ones: the command
# line tool and the tests. Compiled at start-up without fetch, which Node 20
# cannot use on a file path.
add_library(orvaldi_node_program INTERFACE)
target_link_options(orvaldi_node_program INTERFACE
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/emscripten-node-env.js")
set_property(TARGET orvaldi_node_program APPEND PROPERTY
  INTERFACE_LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/emscripten-node-env.js)

# emcmake's own choice asks Node for a flag Node 20 refuses.
find_program(ORVALDI_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVALDI_NODE})
