// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "wave_output.h"

namespace {

// For platforms without an output of their own: as a machine with no sound device.
class NoOutput final : public WaveOutput {
public:
    bool HasDevice() override { return false; }
    bool Open(const PcmSound &) override { return false; }
    bool Write(const PcmSound &, const std::atomic<bool> &) override { return false; }
    void Close() override {}
};

} // namespace

std::unique_ptr<WaveOutput> CreateWaveOutput() { return std::make_unique<NoOutput>(); }
