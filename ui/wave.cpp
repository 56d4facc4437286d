/*
 * Keeps the wave's name and resource type as zero-terminated ANSI bytes in two fixed buffers,
 * which the setters fill through storeText and the getters convert back.
 */
#include "wave.h"

#include "ansi_text.h"

#include <cstring>

namespace {

// The limit counts bytes after conversion: 300 bytes are cut to 255, leaving room for the
// terminator.
void storeText(char *buffer, const QString &value)
{
    const std::string bytes = ToAnsi(value);
    const std::size_t n = std::min<std::size_t>(bytes.size(), TWave::BufferSize - 1);
    std::memcpy(buffer, bytes.data(), n);
    buffer[n] = '\0';
}

} // namespace

TWave::TWave(QObject *owner)
    : QObject(owner), waveName_(new char[BufferSize]), resourceType_(new char[BufferSize])
{
    options_ = DefaultOptions;
    // The new buffers start uninitialised, so both are filled here before a getter can read them.
    SetWaveName(QString());
    SetResourceType(QStringLiteral("WAVE"));
}

TWave::~TWave()
{
    resourceType_.reset();
    waveName_.reset();
}

void TWave::SetWhereWave(TWhereWave value)
{
    if (value != whereWave_)
        whereWave_ = value;
}

QString TWave::WaveName() const { return FromAnsi(waveName_.get()); }

void TWave::SetWaveName(const QString &value) { storeText(waveName_.get(), value); }

QString TWave::ResourceType() const { return FromAnsi(resourceType_.get()); }

void TWave::SetResourceType(const QString &value) { storeText(resourceType_.get(), value); }
