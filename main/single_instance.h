// One window per set of files: a second start asks the running one, over the
// session bus, to come to the front and then ends. Without a session bus
// every start simply runs.
#pragma once

#include <QObject>
#include <QString>

#include <thread>

namespace pm::gui {

// The bus name of the instance that owns these folders.
QString InstanceBusName(const QString& appId, const QString& configFolder, const QString& dataFolder);

class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.marlowen.Pigmenta.Instance")
public:
    explicit SingleInstance(const QString& busName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asks the bus for the name on a thread of its own: the answer is a few
    // round trips away, and the main window can be built meanwhile.
    void Ask();
    // True when this process now owns the name (or there is no bus): go on.
    // False when another instance holds it and was asked to come forward.
    // Waits for the answer to Ask, and asks first when nothing was asked.
    bool Claim();

public slots:
    // Brings the open modal window, else the main window, to the front.
    Q_SCRIPTABLE void Activate();

private:
    // Asks for busName_ and notes in owned_ whether this process got it.
    void RequestName();

    QString busName_;
    std::thread asking_;
    bool asked_ = false;
    bool owned_ = true;
};

}  // namespace pm::gui
