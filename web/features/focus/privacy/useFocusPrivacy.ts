// The privacy lock: whether it is on, the exit code's hash, whether the screen is up, and the page's
// full-screen state. One state for the page, read from storage on first use, so the settings block
// and the focus dialog always agree.
import { readonly, ref } from 'vue'
import { localStore, type SafeStorage } from '@/core/storage/safeStorage'
import { EXIT_CODE_TEXTS, browserDigest, hashExitCode, isValidExitCode, type DigestSource } from './exitCode'
import { PRIVACY_ENABLED_KEY, PRIVACY_LOCKED_KEY, PRIVACY_PIN_HASH_KEY } from './focusPrivacyKeys'

export { isValidExitCode } from './exitCode'

/** WebKit before its unprefixed Fullscreen API. */
interface FullscreenDocument {
  fullscreenElement?: Element | null
  webkitFullscreenElement?: Element | null
  exitFullscreen?: () => Promise<void>
  webkitExitFullscreen?: () => void
  documentElement: { requestFullscreen?: () => Promise<void>; webkitRequestFullscreen?: () => void }
  addEventListener(type: string, listener: () => void): void
}

export interface FocusPrivacyEnv {
  storage: SafeStorage
  digest: () => DigestSource
  document?: FullscreenDocument
  /** Where another window's storage changes arrive. */
  events?: Pick<Window, 'addEventListener'>
}

export function createFocusPrivacy(env: FocusPrivacyEnv) {
  const { storage, document: doc } = env
  const enabled = ref(false)
  const hasPin = ref(false)
  const locked = ref(false)
  const isFullscreen = ref(false)

  function read(): void {
    enabled.value = storage.get(PRIVACY_ENABLED_KEY) === '1'
    hasPin.value = storage.get(PRIVACY_PIN_HASH_KEY) !== null
    locked.value = storage.get(PRIVACY_LOCKED_KEY) === '1'
  }
  read()

  const fullscreenElement = () => (doc ? (doc.fullscreenElement ?? doc.webkitFullscreenElement ?? null) : null)
  const followFullscreen = () => (isFullscreen.value = fullscreenElement() !== null)
  if (doc) {
    followFullscreen()
    doc.addEventListener('fullscreenchange', followFullscreen)
    doc.addEventListener('webkitfullscreenchange', followFullscreen)
  }
  env.events?.addEventListener('storage', (event: Event) => {
    const key = (event as StorageEvent).key
    if (key === null || key === PRIVACY_ENABLED_KEY || key === PRIVACY_PIN_HASH_KEY || key === PRIVACY_LOCKED_KEY) read()
  })

  function setEnabled(on: boolean): void {
    storage.set(PRIVACY_ENABLED_KEY, on ? '1' : '0')
    enabled.value = on
    if (!on) setLocked(false)
  }

  function setLocked(on: boolean): void {
    if (on) storage.set(PRIVACY_LOCKED_KEY, '1')
    else storage.remove(PRIVACY_LOCKED_KEY)
    locked.value = on
  }

  async function setPin(code: string): Promise<void> {
    if (!isValidExitCode(code)) throw new Error(EXIT_CODE_TEXTS.invalid)
    const hash = await hashExitCode(code, env.digest())
    if (!storage.set(PRIVACY_PIN_HASH_KEY, hash)) throw new Error('退出码保存失败')
    hasPin.value = true
  }

  function clearPin(): void {
    storage.remove(PRIVACY_PIN_HASH_KEY)
    hasPin.value = false
  }

  /** Rejects when the check itself cannot run; a wrong code answers false. */
  async function verifyPin(code: string): Promise<boolean> {
    const stored = storage.get(PRIVACY_PIN_HASH_KEY)
    if (stored === null) return true
    if (!isValidExitCode(code)) return false
    return (await hashExitCode(code, env.digest())) === stored.toLowerCase()
  }

  async function requestFullscreen(): Promise<boolean> {
    if (!doc) return false
    if (fullscreenElement()) return true
    const root = doc.documentElement
    try {
      if (root.requestFullscreen) await root.requestFullscreen()
      else if (root.webkitRequestFullscreen) root.webkitRequestFullscreen()
      else return false
      return true
    } catch {
      return false
    }
  }

  async function exitFullscreen(): Promise<void> {
    if (!doc || !fullscreenElement()) return
    try {
      if (doc.exitFullscreen) await doc.exitFullscreen()
      else doc.webkitExitFullscreen?.()
    } catch {
      // Already left, or the page lost the right to leave it.
    }
  }

  return {
    enabled: readonly(enabled),
    hasPin: readonly(hasPin),
    locked: readonly(locked),
    isFullscreen: readonly(isFullscreen),
    setEnabled, setLocked, setPin, clearPin, verifyPin, requestFullscreen, exitFullscreen,
  }
}

export type FocusPrivacy = ReturnType<typeof createFocusPrivacy>

let pagePrivacy: FocusPrivacy | null = null

export function useFocusPrivacy(): FocusPrivacy {
  pagePrivacy ??= createFocusPrivacy({
    storage: localStore,
    digest: browserDigest,
    document: typeof document === 'undefined' ? undefined : (document as unknown as FullscreenDocument),
    events: typeof window === 'undefined' ? undefined : window,
  })
  return pagePrivacy
}
