#include "offline_network.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

namespace corvel::ui {
namespace {

// Turns every request into one for a scheme nobody serves, so the reply fails with
// "unknown protocol" without a socket ever being opened.
class RefusingNetworkAccessManager final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        QNetworkRequest refused(request);
        refused.setUrl(QUrl(QStringLiteral("corvel-offline:refused")));
        return QNetworkAccessManager::createRequest(op, refused, outgoingData);
    }
};

class RefusingFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new RefusingNetworkAccessManager(parent); }
};

}  // namespace

void installOfflineNetworkAccess(QQmlEngine& engine)
{
    // The engine does not own its factory; one for the whole process serves all.
    static RefusingFactory factory;
    engine.setNetworkAccessManagerFactory(&factory);
}

}  // namespace corvel::ui
