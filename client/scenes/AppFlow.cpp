#include "client/scenes/AppFlow.h"

#include <utility>

#include "client/data/DataBase.h"
#include "client/scenes/MessageTemplates.h"
#include "engine/core/SceneManager.h"

void AppFlow::ShowFatalError(NotificationStatus status) {
    MessageTemplates::FatalError(status);
}

void AppFlow::RestartClean() {
    DataBase::SetUdb(nullptr);
    engine::SceneManager::Load(MainSceneName, engine::LoadSceneMode::Single);
}

engine::Routine AppFlow::ShowNetworkError(bool wasConnected,
                                          std::function<bool()> invalidNetworkState) {
    return MessageTemplates::NetworkError(std::move(invalidNetworkState), wasConnected);
}
