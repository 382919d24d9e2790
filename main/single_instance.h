// One window per set of files: a second start asks the running one, over the
// session bus, to come to the front and then ends. Without a session bus
// every start simply runs.
#pragma once

#include <QObject>
#include <QString>

namespace pm::gui {

// The bus name of the instance that owns these folders.
QString InstanceBusName(const QString& appId, const QString& configFolder, const QString& dataFolder);

class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.marlowen.Pigmenta.Instance")
public:
    explicit SingleInstance(const QString& busName, QObject* parent = nullptr);

    // True when this process now owns the name (or there is no bus): go on.
    // False when another instance holds it and was asked to come forward.
    bool Claim();

public slots:
    // Brings the open modal window, else the main window, to the front.
    Q_SCRIPTABLE void Activate();

private:
    QString busName_;
};

}  // namespace pm::gui
