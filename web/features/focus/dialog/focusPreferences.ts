// The dialog's kept choices: the alert sound, the mute switch and the scene (local storage strings).
import { ref } from 'vue'
import { localStore } from '@/core/storage/safeStorage'
import { DEFAULT_ALERT_SOUND, isAlertSoundId, type AlertSoundId } from '../sounds/alertSounds'
import { DEFAULT_SCENE_ID, isFocusSceneId } from '../scenes/focusSceneList'

export const SOUND_KEY = 'bv_focus_sound'
export const MUTE_KEY = 'bv_focus_mute'
export const SCENE_KEY = 'bv_focus_background'

export function useFocusPreferences() {
  const sound = ref<AlertSoundId>(DEFAULT_ALERT_SOUND)
  const muted = ref(false)
  const scene = ref(DEFAULT_SCENE_ID)

  /** Takes only ids that still exist. */
  function load(): void {
    const storedSound = localStore.get(SOUND_KEY)
    if (isAlertSoundId(storedSound)) sound.value = storedSound
    muted.value = localStore.get(MUTE_KEY) === '1'
    const storedScene = localStore.get(SCENE_KEY)
    if (isFocusSceneId(storedScene)) scene.value = storedScene
  }

  function chooseSound(id: AlertSoundId): void {
    sound.value = id
    localStore.set(SOUND_KEY, id)
  }

  function setMuted(on: boolean): void {
    muted.value = on
    localStore.set(MUTE_KEY, on ? '1' : '0')
  }

  function chooseScene(id: string): void {
    if (!isFocusSceneId(id)) return
    scene.value = id
    localStore.set(SCENE_KEY, id)
  }

  return { sound, muted, scene, load, chooseSound, setMuted, chooseScene }
}
