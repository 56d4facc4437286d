// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "learn_command.h"

#include "learn.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

namespace orvaldi::nomi {
// Loads the example files, and the surnames if given, hands them to learn::LearnStyle with the
// options translated, and writes the resulting style text to -o's file or to out. Warnings are
// said first, even when errors follow; errors end the run before any output is opened, and the
// summary is said only once the style has been written. Text sent to out may still be buffered on
// return: Run finishes it.
int learnStyle(const Options &o, Output &out, const Say &say)
{
    std::vector<learn::ExampleFile> files;
    for (const std::string &path : o.learn)
        files.push_back(learn::LoadExamples(path));
    std::optional<learn::ExampleFile> surnames;
    if (o.surnames)
        surnames = learn::LoadExamples(*o.surnames);
    learn::LearnOptions options;
    if (o.context)
        options.context = *o.context;
    if (o.lengthGiven) {
        options.minLength = o.filters.minLength;
        // An open range such as "4-" arrives with the largest size_t as its maximum; then the
        // learner's own default maximum stays.
        if (o.filters.maxLength != std::numeric_limits<std::size_t>::max())
            options.maxLength = o.filters.maxLength;
        if (options.maxLength > learn::limits::kNameChars || options.minLength > learn::limits::kNameChars)
            throw UsageError{"lunghezza non valida per --impara (al massimo " + std::to_string(learn::limits::kNameChars)
                             + " caratteri)"};
    }
    options.keepExamples = o.keepExamples;
    options.name = o.styleName.value_or(std::string());
    const learn::Learned learned = learn::LearnStyle(files, surnames ? &*surnames : nullptr, options);
    for (const StyleProblem &w : learned.warnings)
        say(learn::FormatWarning(w));
    // Returning here, before the "wb" open below, leaves an existing file with its old contents
    // when the examples give no style.
    if (!learned.errors.empty()) {
        for (const StyleProblem &e : learned.errors)
            say(e.line > 0 ? FormatProblem(e) : std::string(kProgram) + ": " + e.message);
        return kStyleFileError;
    }
    if (o.outputFile) {
        // The argument is UTF-8; going through u8string says so to path, which on Windows would
        // otherwise read the bytes in the ANSI code page.
        const std::filesystem::path p(std::u8string(o.outputFile->begin(), o.outputFile->end()));
#ifdef _WIN32
        std::FILE *f = _wfopen(p.c_str(), L"wb");
#else
        std::FILE *f = std::fopen(o.outputFile->c_str(), "wb");
#endif
        bool ok = f && std::fwrite(learned.text.data(), 1, learned.text.size(), f) == learned.text.size();
        const int error = errno;
        // ok stands last so that the file is closed even after a short write. fclose counts too,
        // because buffered bytes may fail to reach the disk only then.
        ok = f && std::fclose(f) == 0 && ok;
        if (!ok) {
            say(std::string(kProgram) + ": impossibile scrivere " + *o.outputFile + " (" + std::strerror(error) + ")");
            return kOutputError;
        }
    } else {
        out.write(learned.text);
    }
    for (const std::string &line : learn::DescribeLearned(learned))
        say(line);
    return kSuccess;
}

} // namespace orvaldi::nomi
