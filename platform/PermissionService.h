#pragma once
// Runtime permissions, named as the phone names them ("android.permission.RECORD_AUDIO").
// A request's answer never arrives inside Request: it comes from Pump, which the frame loop calls
// once a frame (through Platform::Pump), possibly some frames later, as a system dialog would.
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class PermissionAnswer { Denied, Granted, AskAgain };

std::string_view PermissionAnswerName(PermissionAnswer answer);

class PermissionService {
 public:
  using AnswerCallback = std::function<void(PermissionAnswer)>;

  virtual ~PermissionService() = default;
  /// The state now. A permission never asked for is AskAgain; Denied means "do not ask again".
  virtual PermissionAnswer Check(const std::string& permission) const = 0;
  /// Asks for the permission. onAnswer (may be empty) runs from a later Pump; Check already gives
  /// the new state when it runs. A callback that touches scene objects must check its Refs.
  virtual void Request(const std::string& permission, AnswerCallback onAnswer) = 0;
  /// Delivers the answers that have arrived, in request order. Requests made by those callbacks
  /// wait for a later Pump.
  virtual void Pump() = 0;
};

/// The desktop and test stand-in. A desktop has no permission dialogs, so the player's answers are
/// configured (by tests, or by the input script): per permission or by default, with the number of
/// frames the "dialog" stays open. As on the phone, a permission already granted or denied for good
/// answers that at once, without asking. Every request and answer is logged and kept.
class SimulatedPermissions : public PermissionService {
 public:
  explicit SimulatedPermissions(PermissionAnswer defaultReply = PermissionAnswer::Granted, int frames = 1)
      : defaultReply_{defaultReply, frames} {}

  PermissionAnswer Check(const std::string& permission) const override;
  void Request(const std::string& permission, AnswerCallback onAnswer) override;
  void Pump() override;

  /// The state Check reports, as if the player had answered before this run.
  void SetState(const std::string& permission, PermissionAnswer state) { states_[permission] = state; }
  /// What the player answers when asked for this permission, after `frames` Pumps (at least 1).
  void SetReply(const std::string& permission, PermissionAnswer answer, int frames = 1) {
    replies_[permission] = {answer, frames};
  }
  void SetDefaultReply(PermissionAnswer answer, int frames = 1) { defaultReply_ = {answer, frames}; }

  /// Permissions asked for, in request order.
  const std::vector<std::string>& requests() const { return requests_; }
  /// Requests whose answer has not been delivered yet.
  size_t pendingCount() const { return pending_.size(); }

 private:
  struct Reply {
    PermissionAnswer answer;
    int frames;
  };
  struct Pending {
    std::string permission;
    PermissionAnswer answer;
    int framesLeft;
    AnswerCallback onAnswer;
  };

  Reply defaultReply_;
  std::map<std::string, PermissionAnswer> states_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::vector<Pending> pending_;
};
