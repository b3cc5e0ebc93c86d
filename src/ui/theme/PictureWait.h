#pragma once

#include "engine/BackgroundWork.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// Holds a background-work token while a picture that its view loads off the main thread is loading, so that a test
/// that steps the game clock waits for it: `PictureWait { loading: picture.status === Image.Loading }`.
class PictureWait : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ isLoading WRITE setLoading)
public:
    bool isLoading() const { return m_work.has_value(); }
    void setLoading(bool loading) {
        if (!loading)
            m_work.reset();
        else if (!m_work)
            m_work.emplace();
    }

private:
    std::optional<BackgroundWork> m_work;
};
