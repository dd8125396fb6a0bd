// What the home page offers a new account after its profile load: the usage-scene dialog once per
// browser session, else the welcome card; never more, and never blocking the page.
import { ref } from 'vue'
import { loggable } from '@/core/api/apiError'
import type { User, UserSettings } from '@/core/session/user'
import { localStore, sessionStore } from '@/core/storage/safeStorage'
import { isNewAccount, shouldShowProductGuide } from './accountAge'
import type { SceneProfileAnswer } from './syncSceneProfile'

export const sceneShownKey = (userId: number) => `bv_scene_shown_${userId}`
export const welcomeCardKey = (userId: number | undefined) =>
  userId === undefined ? 'brevana-welcome-card-v1-' : `brevana-welcome-card-v1-${userId}`
const SEEN = 'seen'

export interface HomeOnboardingDeps {
  user: () => User | null
  /** The route query `guide`. */
  guideQuery: () => unknown
  readSceneProfile: () => Promise<SceneProfileAnswer>
  /** Writes settings keys computed from the service's current settings (null: nothing to write). */
  updateSettings: (merge: (current: UserSettings) => UserSettings | null) => Promise<unknown>
  replaceAddress: (to: string) => void
  openGuide: () => void
  focusQuickInput: () => void
  reloadTags: () => Promise<void>
  now?: () => number
}

export function createHomeOnboarding(deps: HomeOnboardingDeps) {
  const now = deps.now ?? Date.now
  const sceneOpen = ref(false)
  const cardShown = ref(false)

  const dismissed = (user: User | null) => localStore.get(welcomeCardKey(user?.id)) === SEEN
  const cardWouldShow = () => shouldShowProductGuide(deps.user(), dismissed(deps.user()), now())

  async function markCardClosed(): Promise<void> {
    const user = deps.user()
    localStore.set(welcomeCardKey(user?.id), SEEN)
    if (!user || user.settings?.onboardingCompleted === true) return
    try {
      // Only the changed key: settings written in another window survive.
      await deps.updateSettings((current) => (current.onboardingCompleted === true ? null : { onboardingCompleted: true }))
    } catch (e) {
      console.warn('Saving onboardingCompleted failed; the local key stands in:', loggable(e))
    }
  }

  async function tryScene(user: User): Promise<boolean> {
    const flag = sceneShownKey(user.id)
    if (sessionStore.get(flag) !== null || user.settings?.sceneProfile) return false
    if (!isNewAccount(user.createdAt, now())) return false
    const answer = await deps.readSceneProfile()
    if (answer.eligible !== true || deps.user()?.id !== user.id) return false
    sessionStore.set(flag, '1')
    sceneOpen.value = true
    return true
  }

  /** Runs once after the home page loaded the profile. */
  async function offer(): Promise<void> {
    try {
      const user = deps.user()
      if (!user) return
      if (deps.guideQuery() === 'record') {
        if (cardWouldShow()) await markCardClosed()
        deps.replaceAddress('/app')
        deps.focusQuickInput()
        return
      }
      if (await tryScene(user)) return
      cardShown.value = cardWouldShow()
    } catch (e) {
      console.warn('Onboarding skipped:', loggable(e))
    }
  }

  async function sceneClosed(): Promise<void> {
    sceneOpen.value = false
    try {
      await deps.reloadTags()
    } catch (e) {
      console.warn('Reloading tags failed:', loggable(e))
    }
    cardShown.value = cardWouldShow()
  }

  async function cardAnswered(event: 'dismiss' | 'start' | 'guide'): Promise<void> {
    cardShown.value = false
    const saved = markCardClosed()
    if (event === 'start') deps.focusQuickInput()
    if (event === 'guide') deps.openGuide()
    await saved
  }

  return { sceneOpen, cardShown, offer, sceneClosed, cardAnswered }
}
