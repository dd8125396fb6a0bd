// Called on every gesture that may lead to an alert (start, continue, next round, quick capture), since
// a browser lets an audio context start only inside one.
import { pageAlertAudio } from './alertAudio'

export function unlockAudio(): void {
  pageAlertAudio.unlockAudio()
}
