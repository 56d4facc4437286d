// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "scripted_random.h"

#include "main_form.h"

#include <memory>

// A main window whose draws the test chooses; once the script runs dry
// every draw is the fallback.
struct FormFixture {
    ScriptedRandom *random;
    std::unique_ptr<TForm1> form;

    explicit FormFixture(std::vector<double> startDraws = {}, double fallback = 0.4)
    {
        auto r = std::make_unique<ScriptedRandom>(std::move(startDraws));
        r->setFallback(fallback);
        random = r.get();
        form = std::make_unique<TForm1>(std::move(r));
    }
};

// A main window whose every draw is the same value, for tests that do not
// look at the names.
inline std::unique_ptr<TForm1> MakeForm(double fallback = 0.4)
{
    return std::move(FormFixture({}, fallback).form);
}
