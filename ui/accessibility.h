// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

// Lets screen readers see the skinned window's own controls for what they
// are: caption buttons and the icon as buttons, labels as text.
void InstallAccessibility();
