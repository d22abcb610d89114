// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A library that loads but is not the video module: it has no entry of the module's name,
// as a module of another program, or of an older build, would not.
extern "C" __attribute__((visibility("default"))) int parapara_foreign_module() {
    return 1;
}
