#pragma once

#include "platform/input/Input.hpp"

/// Where input comes from. The window's event pump and automated players both queue their events here, at any time;
/// they become `Input` as the next frame begins. What that frame cannot show (the release of a tap that begins in it)
/// waits for the one after.
namespace InputFeed {

/// The finger that the mouse plays. Real fingers may take any other id from 1 up.
constexpr int kMouseFinger = 0;

void Press(Vector2 position, int finger = kMouseFinger);
/// Moving the mouse while it is up only moves the pointer.
void Move(Vector2 position, int finger = kMouseFinger);
void Release(Vector2 position, int finger = kMouseFinger);
/// Plays a short two-finger pinch around the pointer; positive notches spread the fingers.
void TurnWheel(float notches);

void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string_view text);

/// Whether events are still queued or a wheel pinch is still playing.
bool IsBusy();

}  // namespace InputFeed
