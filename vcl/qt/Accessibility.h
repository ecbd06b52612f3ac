#pragma once

namespace vcl::qt {

// Lets Qt's accessibility see the graphic controls on the control surfaces.
// Idempotent; the surfaces call it when they are made.
void InstallSurfaceAccessibility();

} // namespace vcl::qt
