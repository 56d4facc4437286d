# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

target_sources(orvaldi_ui PRIVATE wave_output.h)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_package(ALSA REQUIRED)
  target_sources(orvaldi_ui PRIVATE wave_output_alsa.cpp)
  target_link_libraries(orvaldi_ui PRIVATE ALSA::ALSA)
else()
  # Windows wants a WaveOutput on PlaySoundA/waveOut, macOS one on Core Audio.
  message(WARNING "No sound output for ${CMAKE_SYSTEM_NAME} yet: Orvaldi will behave as on a machine without sound")
  target_sources(orvaldi_ui PRIVATE wave_output_none.cpp)
endif()
