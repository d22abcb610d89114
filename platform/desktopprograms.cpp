// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktopprograms.h"

#include <optional>

#ifdef PARAPARA_HAVE_GIO
// glib's headers name a member `signals`, which Qt's headers above made a keyword.
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#endif

namespace pp {

#ifdef PARAPARA_HAVE_GIO
namespace {

// What the desktop entry of `info` says, or nothing when it names no program to start.
std::optional<DesktopProgram> describe(GAppInfo* info) {
    const char* executable = g_app_info_get_executable(info);
    if (!G_IS_DESKTOP_APP_INFO(info) || executable == nullptr || *executable == '\0') {
        return std::nullopt;
    }
    const char* categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info));
    return DesktopProgram{
        QString::fromUtf8(g_app_info_get_display_name(info)), QString::fromUtf8(executable),
        QString::fromUtf8(categories != nullptr ? categories : "").split(u';', Qt::SkipEmptyParts)};
}

}  // namespace
#endif

QList<DesktopProgram> desktopPrograms(const QString& mimeType) {
    QList<DesktopProgram> found;
#ifdef PARAPARA_HAVE_GIO
    const QByteArray type = mimeType.toUtf8();
    // GIO's recommended list starts with the programs last used or added by hand, not with the
    // one the user chose as the default.
    GAppInfo* preferred = g_app_info_get_default_for_type(type.constData(), FALSE);
    if (preferred != nullptr) {
        if (std::optional<DesktopProgram> program = describe(preferred)) {
            found.append(*program);
        }
    }
    GList* infos = g_app_info_get_recommended_for_type(type.constData());
    for (GList* item = infos; item != nullptr; item = item->next) {
        GAppInfo* info = G_APP_INFO(item->data);
        if (preferred != nullptr && g_app_info_equal(info, preferred)) {
            continue;
        }
        if (std::optional<DesktopProgram> program = describe(info)) {
            found.append(*program);
        }
    }
    g_list_free_full(infos, g_object_unref);
    if (preferred != nullptr) {
        g_object_unref(preferred);
    }
#else
    Q_UNUSED(mimeType);
#endif
    return found;
}

}  // namespace pp
