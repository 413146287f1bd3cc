#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// The child widget of `window` with the object name `name`; a test that asks for a widget the
// window does not have stops at once.
template <typename T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}
