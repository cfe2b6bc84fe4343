#pragma once

// Qt WebEngine's settings that must be made before QApplication exists: a root user runs it
// without its sandbox (which refuses root), and its views share the OpenGL contexts.
void PrepareWebEngineSandbox();
