# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# cmake -DSITE=dir -DIN=sw.js.in -DOUT=sw.js "-DCORE=a;b" -P make_sw.cmake
# The store's name is a digest of every file of the site.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} d)
  string(APPEND digests "${f}:${d}\n")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING ${all} 0 16 SITE_HASH)
set(CORE_FILES "")
foreach(f IN LISTS CORE)
  if(CORE_FILES)
    string(APPEND CORE_FILES ", ")
  endif()
  string(APPEND CORE_FILES "'${f}'")
endforeach()
configure_file(${IN} ${OUT} @ONLY)
