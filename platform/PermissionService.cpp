/*
 * Simulates permission requests whose answers arrive some Pumps later. Request queues an answer
 * with a frame count, and Pump counts down, stores the new state and then runs the callback.
 */
#include "platform/PermissionService.h"

#include <algorithm>

#include "engine/core/Debug.h"

std::string_view PermissionAnswerName(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Denied: return "denied";
    case PermissionAnswer::Granted: return "granted";
    case PermissionAnswer::AskAgain: return "ask again";
  }
  return "unknown";
}

PermissionAnswer SimulatedPermissions::Check(const std::string& permission) const {
  auto it = states_.find(permission);
  return it == states_.end() ? PermissionAnswer::AskAgain : it->second;
}

void SimulatedPermissions::Request(const std::string& permission, AnswerCallback onAnswer) {
  Debug::LogFormat("Permission {} requested", permission);
  requests_.push_back(permission);
  PermissionAnswer state = Check(permission);
  // A permission already granted or denied repeats that state at the next Pump; configured replies
  // apply only to AskAgain.
  Reply reply{state, 1};
  if (state == PermissionAnswer::AskAgain) {
    auto it = replies_.find(permission);
    reply = it == replies_.end() ? defaultReply_ : it->second;
  }
  pending_.push_back({permission, reply.answer, std::max(reply.frames, 1), std::move(onAnswer)});
}

void SimulatedPermissions::Pump() {
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // With 3 frames the count goes 2, 1, 0 and the third Pump delivers.
    if (--it->framesLeft > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(*it));
    it = pending_.erase(it);
  }
  // Callbacks run only after the loop over pending_, since a Request made inside one appends to
  // that vector and would invalidate its iterators.
  for (auto& answer : due) {
    states_[answer.permission] = answer.answer;
    Debug::LogFormat("Permission {} answered: {}", answer.permission, PermissionAnswerName(answer.answer));
    if (answer.onAnswer) answer.onAnswer(answer.answer);
  }
}
