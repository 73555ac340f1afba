#pragma once
// The simulated rewarded video as the player sees it: while the advert network shows a video, a
// full-screen panel above everything counts down the seconds left, takes taps on the video (a
// click on the advert) and offers a close button. Kept across scene loads.
void BuildAdVideoOverlay();
