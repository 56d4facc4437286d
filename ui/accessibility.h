#pragma once

// Lets screen readers see the skinned window's own controls for what they
// are: caption buttons and the icon as buttons, labels as text.
void InstallAccessibility();
