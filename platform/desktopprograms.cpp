// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktopprograms.h"

#ifdef PARAPARA_HAVE_GIO
// glib's headers name a member `signals`, which Qt's headers above made a keyword.
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#endif

namespace pp {

QList<DesktopProgram> desktopPrograms(const QString& mimeType, const QString& category) {
    QList<DesktopProgram> found;
#ifdef PARAPARA_HAVE_GIO
    GList* infos = g_app_info_get_recommended_for_type(mimeType.toUtf8().constData());
    for (GList* item = infos; item != nullptr; item = item->next) {
        GAppInfo* info = G_APP_INFO(item->data);
        if (!G_IS_DESKTOP_APP_INFO(info)) {
            continue;
        }
        const char* categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info));
        const QStringList in = QString::fromUtf8(categories != nullptr ? categories : "")
                                   .split(u';', Qt::SkipEmptyParts);
        const char* executable = g_app_info_get_executable(info);
        if (!in.contains(category) || executable == nullptr || *executable == '\0') {
            continue;
        }
        found.append(
            {QString::fromUtf8(g_app_info_get_display_name(info)), QString::fromUtf8(executable)});
    }
    g_list_free_full(infos, g_object_unref);
#else
    Q_UNUSED(mimeType);
    Q_UNUSED(category);
#endif
    return found;
}

}  // namespace pp
