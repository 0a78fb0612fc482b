#include "kit/window/Dialogs.h"

#include "kit/core/Handle.h"
#include "kit/core/Log.h"
#include "kit/window/Runner.h"
#include "kit/window/Window.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

constexpr guint keepAliveMilliseconds = 25;

void destroyDialog(GtkWidget* dialog) {
    gtk_widget_destroy(dialog);
    // GTK's loop does not run again until the next dialog, and the window must go now.
    while (gtk_events_pending() != FALSE) {
        gtk_main_iteration();
    }
    gdk_display_sync(gdk_display_get_default());
}

using Dialog = ofHandle<GtkWidget, destroyDialog>;

bool startGtk() {
    static const bool started = [] {
        // The main window is an X11 one, and a dialog can only belong to a window of its own kind.
        // With another kind named in the environment, GTK would not start at all.
        g_unsetenv("GDK_BACKEND");
        gdk_set_allowed_backends("x11");
        return gtk_init_check(nullptr, nullptr) != FALSE;
    }();
    return started;
}

gboolean keepMainWindowAlive(gpointer /*data*/) noexcept {
    ofGetWindow().keepAlive();
    return G_SOURCE_CONTINUE;
}

/// A label breaks only between words, and a file's name can be wider than the screen.
void wrapAnywhere(GtkWidget* label, gpointer /*data*/) noexcept {
    gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
    // A hyphen at the break would read as part of the name.
    const ofHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    gtk_label_set_attributes(GTK_LABEL(label), attributes.get());
}

int runModally(const Dialog& dialog) {
    gtk_window_set_modal(GTK_WINDOW(dialog.get()), TRUE);
    gtk_widget_realize(dialog.get());
    GdkWindow* own = gtk_widget_get_window(dialog.get());
    const ofHandle<GdkWindow, g_object_unref> parent(gdk_x11_window_foreign_new_for_display(
        gdk_window_get_display(own), ofGetWindow().nativeId()));
    if (parent) {
        gdk_window_set_transient_for(own, parent.get());
    }
    // GTK has not seen the click that led here; without a fresh time the dialog may get no focus.
    gdk_x11_window_set_user_time(own, gdk_x11_get_server_time(own));

    const guint timer = g_timeout_add(keepAliveMilliseconds, keepMainWindowAlive, nullptr);
    const int response = gtk_dialog_run(GTK_DIALOG(dialog.get()));
    g_source_remove(timer);
    ofGetWindow().discardInput();
    return response;
}

} // namespace

ofFileDialogResult ofSystemLoadDialog(const std::string& title) {
    if (!startGtk()) {
        ofLogError("ofSystemLoadDialog") << "couldn't start GTK";
        return ofFileDialogResult();
    }
    const Dialog dialog(
        gtk_file_chooser_dialog_new(title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                    GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr));
    gtk_dialog_set_default_response(GTK_DIALOG(dialog.get()), GTK_RESPONSE_ACCEPT);
    if (runModally(dialog) != GTK_RESPONSE_ACCEPT) {
        return ofFileDialogResult();
    }
    const ofHandle<char, g_free> path(
        gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog.get())));
    return ofFileDialogResult(path ? path.get() : "");
}

void ofSystemAlertDialog(const std::string& text) {
    if (!startGtk()) {
        ofLogError("ofSystemAlertDialog") << "couldn't start GTK to say: " << text;
        return;
    }
    const ofHandle<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    const Dialog dialog(gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                               GTK_BUTTONS_OK, "%s", valid.get()));
    GtkWidget* labels = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog.get()));
    gtk_container_foreach(GTK_CONTAINER(labels), wrapAnywhere, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog.get()), GTK_RESPONSE_OK);
    runModally(dialog);
}
