/*
 * Reads the login and password in the cloud save and compares them with the pair the client holds.
 * A different pair is adopted and announced; otherwise a dialog offers two ways on. Each path ends
 * in a clean restart, run by the message's button handler.
 */
#include "client/scenes/AccountRecovery.h"

#include <memory>
#include <optional>
#include <string>

#include "client/net/ClientConfigurator.h"
#include "client/net/IAppFlow.h"
#include "client/scenes/MessageScreen.h"
#include "client/services/cloudsave/ICloudSave.h"
#include "client/ui/Locale.h"
#include "engine/platform/Log.h"

void AccountRecovery::Start(std::shared_ptr<ICloudSave> cloud) {
    ClientConfigurator& client = ClientConfigurator::Instance();
    // The current pair is copied before the read, so the answer is compared with what the client
    // held when Start ran.
    cloud->ReadCredentials(
        [refusedLogin = client.ClientId(), refusedPassword = client.Password(), cloud](
            std::optional<std::string> login, std::optional<std::string> password) {
            // Both halves must be present and non-empty, and one must differ: the same login with
            // another password counts as another account.
            const bool another = login && !login->empty() && password && !password->empty() &&
                                 (*login != refusedLogin || *password != refusedPassword);
            if (another) {
                engine::Log::Warning(
                    "The account in the cloud save takes the place of the refused one");
                ClientConfigurator::Instance().SetClientId(std::move(*login));
                ClientConfigurator::Instance().SetPassword(std::move(*password));
                MessageScreen::Auto(MessageScreen::Show(
                    "Error", "Account_Restored_From_Cloud", {}, false,
                    [](MessageView::EventArgs&) { IAppFlow::Current().RestartClean(); },
                    {Locale::Ok()}));
                return;
            }
            engine::Log::Warning("No other account can take the place of the refused one");
            MessageScreen::Auto(MessageScreen::Show(
                "Error", "Saved_Account_Refused", {}, false,
                [cloud](MessageView::EventArgs& args) {
                    // The index follows the order of the labels below: Try_Again is 0, New_Player
                    // is 1.
                    if (args.ButtonIndex == NewPlayerButton) {
                        engine::Log::Warning("The player starts over as a new player");
                        ClientConfigurator::Instance().ForgetAccount();
                        // The refused pair must not come back from the cloud at the next start.
                        cloud->WriteCredentials("", "");
                    }
                    // Try again comes straight here, with the saved pair unchanged.
                    IAppFlow::Current().RestartClean();
                },
                {Locale::Try_Again(), Locale::New_Player()}));
        });
}
