// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art {

namespace {

float sq(float v) { return v * v; }

struct GrainSampler {
    const Board &b;
    ValueNoise noise;
    float length, thickness;
    float fine; // strength of fibres too narrow for 1x pixels

    GrainSampler(const Board &board, int scale)
        : b(board), noise(board.seed),
          length(float(board.vertical ? board.rect.height() : board.rect.width())),
          thickness(float(board.vertical ? board.rect.width() : board.rect.height())),
          fine(scale > 1 ? 0.12f : 0.f)
    {
    }

    // u runs along the grain, v across it; segment is the piece between butt joints.
    Rgb sample(float u, float v, int segment) const
    {
        const float so = segment * 37.f; // a new piece of timber after each joint
        const float warpBig = (noise.fbm(u * 0.0045f + so, v * 0.018f + 3.1f, 3) - 0.5f) * 2.f;
        const float warpMid = (noise.fbm(u * 0.02f + 11.f + so, v * 0.07f, 2) - 0.5f) * 2.f;
        float bend = 0.f, knotCore = 0.f, knotRing = 0.f;
        for (const Knot &k : b.knots) {
            const float dx = (u - k.x) / 1.7f, dy = v - k.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Lines swerve around a knot, more strongly the closer they pass.
            bend += (dy >= 0 ? 1.f : -1.f) * k.radius * 1.8f * std::exp(-sq(d / (k.radius * 2.6f)));
            const float core = 1.f - smoothstep(k.radius * 0.85f, k.radius * 1.2f, d);
            knotCore = std::max(knotCore, core);
            if (d < k.radius * 1.2f) {
                // Growth rings inside the knot, with the darkest ring at its boundary.
                const float q = d / k.radius;
                knotRing = 0.55f + 0.3f * std::cos(q * 10.f) - 0.5f * smoothstep(0.6f, 0.95f, q);
            }
        }
        const float arch = b.arch * sq((u / length - b.archCentre) * 2.f);
        const float r = (v + warpBig * 9.f + warpMid * 1.6f + bend) / b.ringSpacing + arch + b.phase
                        + segment * 0.43f;
        const float t = r - std::floor(r);
        // Gradual darkening into the latewood, then a crisp reset to pale earlywood.
        const float late = std::pow(t, 3.2f) * (1.f - smoothstep(0.96f, 1.f, t) * 0.6f);

        const float tone = 1.f + (noise.fbm(u * 0.011f + so, v * 0.05f + 7.f, 2) - 0.5f) * 0.34f
                           + (segment % 2 ? -0.05f : 0.03f);
        float fibre = (noise.at(u * 0.07f + 40.f + so, v * 1.1f) - 0.5f) * 0.16f
                      + (noise.at(u * 0.23f + 90.f, v * 2.4f + so) - 0.5f) * 0.10f;
        if (fine > 0.f)
            fibre += (noise.at(u * 0.5f + 600.f + so, v * 3.6f + 3.f) - 0.5f) * fine;
        const float pore = smoothstep(0.80f, 0.93f, noise.at(u * 0.45f + 300.f + so, v * 2.8f + 5.f));

        const Rgb light = b.base * 1.16f + Rgb{6, 3, 0};
        const Rgb dark = Rgb{b.base.r * 0.56f, b.base.g * 0.50f, b.base.b * 0.46f};
        Rgb col = mix(light, dark, 0.12f + 0.62f * late);
        col = col * (tone + fibre - pore * 0.16f);
        if (knotCore > 0.f) {
            const Rgb knot = Rgb{b.base.r * 0.80f, b.base.g * 0.62f, b.base.b * 0.52f} * (0.55f + 0.45f * knotRing);
            col = mix(col, knot, knotCore);
        }
        return col;
    }
};

// Factor for a pixel `d` output pixels from an edge. Each 1x step is refined into two 2x
// steps averaging to it, so the bevels keep their weight and lose their stair steps.
float profile(int d, int scale, std::initializer_list<float> one, std::initializer_list<float> two)
{
    const std::initializer_list<float> &t = scale == 1 ? one : two;
    return d >= 0 && d < int(t.size()) ? t.begin()[d] : 1.f;
}

// Centre of output pixel `d` in 1x pixel units (exactly `d` at 1x).
float centre(int d, int scale) { return (float(d) + 0.5f) / float(scale) - 0.5f; }

} // namespace

void paintBoard(Canvas &c, const Board &b, int scale)
{
    const GrainSampler g(b, scale);
    const QRect r = scaled(b.rect, scale);
    const int thickness = scale * int(g.thickness);
    std::vector<int> joints;
    for (int j : b.joints)
        joints.push_back(j * scale);
    std::sort(joints.begin(), joints.end());
    const float s = float(scale);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int along = b.vertical ? y : x;
            const int across = b.vertical ? x - r.left() : y - r.top();
            const float u0 = float(along - (b.vertical ? r.top() : r.left()));
            const float v0 = float(across);
            int segment = 0;
            int distBefore = 1000, distAfter = 1000; // to the joint behind/ahead of this pixel
            for (int j : joints) {
                if (along >= j) {
                    ++segment;
                    distAfter = along - j;
                } else {
                    distBefore = std::min(distBefore, j - along);
                }
            }
            // 2x2 supersampling keeps the sharp latewood edges free of stair steps.
            Rgb sum;
            for (int sy = 0; sy < 2; ++sy)
                for (int sx = 0; sx < 2; ++sx)
                    sum = sum + g.sample((u0 + 0.25f + 0.5f * sx) / s, (v0 + 0.25f + 0.5f * sy) / s, segment);
            Rgb col = sum * 0.25f;

            // Rounded board edges: lit on the side facing the top-left light.
            float shade = 1.f;
            shade *= profile(across, scale, {1.22f, 1.10f}, {1.27f, 1.17f, 1.12f, 1.08f});
            shade *= profile(thickness - 1 - across, scale, {0.30f, 0.62f, 0.86f},
                             {0.22f, 0.40f, 0.56f, 0.68f, 0.82f, 0.90f});
            // Butt joints: a dark crack, the end in shadow before it, a lit end after it.
            shade *= profile(distAfter, scale, {0.32f, 1.14f}, {0.20f, 0.44f, 1.20f, 1.08f});
            shade *= profile(distBefore, scale, {1.f, 0.62f, 0.85f}, {1.f, 0.52f, 0.70f, 0.80f, 0.90f});
            c.at(x, y) = col * shade;
        }
    }
}

void paintPanelRim(Canvas &c, const QRect &rect, int scale)
{
    const QRect r = scaled(rect, scale);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int dl = x - r.left(), dt = y - r.top();
            const int dr = r.right() - x, db = r.bottom() - y;
            const int edge = std::min(std::min(dl, dt), std::min(dr, db));
            float k = 1.f;
            // A gentle darkening toward the rim, as on old oiled boards.
            k *= 0.80f + 0.20f * smoothstep(0.f, 14.f, centre(edge, scale));
            if (edge < scale) {
                const bool lit = (dl < scale || dt < scale) && dr >= scale && db >= scale;
                k *= lit ? profile(edge, scale, {0.85f}, {0.80f, 0.90f})
                         : profile(edge, scale, {0.40f}, {0.32f, 0.48f});
            } else {
                const int lit = std::min(dl, dt) - scale, shadowed = std::min(dr, db) - scale;
                if (shadowed < 3 * scale && shadowed <= lit)
                    k *= profile(shadowed, scale, {0.55f, 0.74f, 0.90f}, {0.50f, 0.60f, 0.70f, 0.78f, 0.87f, 0.93f});
                else if (lit < 3 * scale)
                    k *= profile(lit, scale, {1.42f, 1.22f, 1.08f}, {1.48f, 1.36f, 1.26f, 1.18f, 1.10f, 1.06f});
            }
            c.at(x, y) = c.at(x, y) * k;
        }
    }
}

void shadePlankEnds(Canvas &c, const QRect &plank, bool vertical, int scale)
{
    const QRect p = scaled(plank, scale);
    for (int y = p.top(); y <= p.bottom(); ++y)
        for (int x = p.left(); x <= p.right(); ++x) {
            const int a = vertical ? y - p.top() : x - p.left();
            const int b = vertical ? p.bottom() - y : p.right() - x;
            const int d = std::min(a, b);
            const float k = 0.38f + 0.62f * smoothstep(0.f, 4.5f, centre(d, scale));
            c.at(x, y) = c.at(x, y) * k;
        }
}

void paintNail(Canvas &c, float cx, float cy, float radius, Metal metal, int scale)
{
    const Rgb base = metal == Metal::Iron ? Rgb{92, 88, 86} : Rgb{196, 148, 58};
    const Rgb specular = metal == Metal::Iron ? Rgb{235, 235, 240} : Rgb{255, 246, 190};
    const Rgb rim = metal == Metal::Iron ? Rgb{26, 24, 24} : Rgb{88, 58, 18};
    const float lx = -0.50f, ly = -0.62f, lz = 0.60f;
    const float hl = std::sqrt(lx * lx + ly * ly + (lz + 1) * (lz + 1));
    const float hx = lx / hl, hy = ly / hl, hz = (lz + 1) / hl;
    const float s = float(scale);
    const int x0 = int(std::floor((cx - radius - 3) * s)), x1 = int(std::ceil((cx + radius + 4) * s));
    const int y0 = int(std::floor((cy - radius - 3) * s)), y1 = int(std::ceil((cy + radius + 4) * s));
    constexpr int S = 5;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!c.contains(x, y))
                continue;
            const Rgb wood = c.at(x, y);
            Rgb acc;
            for (int sy = 0; sy < S; ++sy)
                for (int sx = 0; sx < S; ++sx) {
                    const float px = (x + (sx + 0.5f) / S) / s, py = (y + (sy + 0.5f) / S) / s;
                    const float dx = (px - cx) / radius, dy = (py - cy) / radius;
                    const float d2 = dx * dx + dy * dy;
                    if (d2 < 1.f) {
                        // A low dome: flattening the normal keeps the head from looking like a bead.
                        const float nz0 = std::sqrt(1.f - d2) * 1.35f + 0.15f;
                        const float nl = std::sqrt(dx * dx + dy * dy + nz0 * nz0);
                        const float nx = dx / nl, ny = dy / nl, nz = nz0 / nl;
                        const float diff = std::max(0.f, nx * lx + ny * ly + nz * lz);
                        const float shine = std::pow(std::max(0.f, nx * hx + ny * hy + nz * hz), 28.f);
                        Rgb col = base * (0.30f + 0.95f * diff) + specular * (0.85f * shine);
                        const float edge = smoothstep(0.72f, 1.f, std::sqrt(d2));
                        col = mix(col, rim, edge * 0.75f);
                        acc = acc + col;
                    } else {
                        // Soft shadow thrown down-right onto the wood, plus a hammer dent ring.
                        const float sdx = (px - cx - 1.1f) / radius, sdy = (py - cy - 1.4f) / radius;
                        const float sd = std::sqrt(sdx * sdx + sdy * sdy);
                        const float shadow = 1.f - smoothstep(0.85f, 1.0f + 1.6f / radius, sd);
                        const float dent = 1.f - smoothstep(1.f, 1.f + 1.2f / radius, std::sqrt(d2));
                        acc = acc + wood * (1.f - 0.62f * shadow - 0.15f * dent);
                    }
                }
            c.at(x, y) = acc * (1.f / (S * S));
        }
}

} // namespace art
