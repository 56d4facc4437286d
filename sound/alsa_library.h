// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <alsa/asoundlib.h>

// The ALSA functions the output uses, taken from the library when the first
// sound needs them: a run that never plays never loads it.
struct AlsaLibrary {
    decltype(&snd_lib_error_set_handler) lib_error_set_handler;
    decltype(&snd_pcm_open) pcm_open;
    decltype(&snd_pcm_close) pcm_close;
    decltype(&snd_pcm_set_params) pcm_set_params;
    decltype(&snd_pcm_state) pcm_state;
    decltype(&snd_pcm_prepare) pcm_prepare;
    decltype(&snd_pcm_writei) pcm_writei;
    decltype(&snd_pcm_wait) pcm_wait;
    decltype(&snd_pcm_recover) pcm_recover;
    decltype(&snd_pcm_drain) pcm_drain;
    decltype(&snd_pcm_drop) pcm_drop;
};

// Loads the library on the first call; null, for good, when it or one of
// the functions is missing.
const AlsaLibrary *Alsa();
