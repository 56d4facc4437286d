# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

orvaldi_unit_test(test_wave test_wave.cpp)

# Plays the click through the real output; driven by gui/sound.sh.
add_executable(play_click play_click.cpp)
target_link_libraries(play_click PRIVATE orvaldi_sound orvaldi_resources Qt6::Widgets orvaldi_options)

# Hears the click on a private sound server with a null sink; needs no display.
find_program(PULSEAUDIO pulseaudio)
find_program(PARECORD parecord)
find_program(SOX sox)
if(PULSEAUDIO AND PARECORD AND SOX)
  add_test(NAME gui_sound
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/gui/sound.sh $<TARGET_FILE:play_click>
            ${PROJECT_SOURCE_DIR}/resources/sounds/suono.wav)
  set_tests_properties(gui_sound PROPERTIES LABELS gui TIMEOUT 120 RESOURCE_LOCK orvaldi_gui)
endif()

# The committed click is what the sound tool writes.
if(TARGET orvaldi-sound)
  add_test(NAME sound_tool_reproduces_click
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_CURRENT_BINARY_DIR}
            bash -c "$<TARGET_FILE:orvaldi-sound> suono-remade.wav && cmp suono-remade.wav ${PROJECT_SOURCE_DIR}/resources/sounds/suono.wav")
  set_tests_properties(sound_tool_reproduces_click PROPERTIES LABELS unit)
endif()
