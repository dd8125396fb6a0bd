// The signed-in account and its session token, and every way of starting, reloading, switching
// and ending a session. Storage lives in `authStorage`; HTTP in `authApi`.
import { defineStore } from 'pinia'
import { computed, onScopeDispose, ref } from 'vue'
import { ApiFailure, apiErrorText, httpStatus, loggable, requireSuccess } from '@/core/api/apiError'
import { ActivityType, logActivity } from '@/core/activity/activityLog'
import { authApi, type LoginCredentials, type ProfileChanges } from '@/core/api/services/authApi'
import { authStorage } from '@/core/session/authStorage'
import { AUTH_TOKEN, USER_INFO } from '@/core/session/sessionKeys'
import type { User, UserSettings } from '@/core/session/user'
import { setUserZoneSource } from '@/core/time/userTimezone'
import { loginErrorText, registerErrorText } from './authErrors'
import { defaultRootColors } from './tagColorPalette'

export const useAuthStore = defineStore('auth', () => {
  const user = ref<User | null>(null)
  const token = ref<string | null>(null)
  const loading = ref(false)
  const error = ref<string | null>(null)

  const isAuthenticated = computed(() => Boolean(token.value && user.value))
  const userNickname = computed(() => user.value?.nickname || user.value?.email || '用户')
  const tagColors = computed<Record<string, string>>(() => user.value?.tagColors ?? {})
  setUserZoneSource(() => user.value)

  function initAuth(): void {
    const stored = authStorage.getAuthInfo()
    if (stored.token && stored.user) {
      token.value = stored.token
      user.value = stored.user
    }
  }

  async function persistUser(next: User): Promise<void> {
    user.value = next
    if (token.value) await authStorage.saveAuthInfo(token.value, next)
  }

  async function login(credentials: LoginCredentials) {
    loading.value = true
    error.value = null
    try {
      const body = await authApi.login(credentials)
      if (body?.success !== true || !body.data) throw new ApiFailure(body?.error || '登录失败', { status: 200, data: body })
      token.value = body.data.token
      user.value = body.data.user
      await authStorage.saveAuthInfo(body.data.token, body.data.user)
      await fetchProfile()
      logActivity(ActivityType.LOGIN, { email: credentials.email })
      return body.data
    } catch (e) {
      error.value = loginErrorText(e)
      console.error('Login error:', loggable(e))
      throw e
    } finally {
      loading.value = false
    }
  }

  async function register(data: Record<string, unknown>) {
    loading.value = true
    error.value = null
    try {
      const body = await authApi.register(data)
      if (body?.success !== true || !body.data) throw new ApiFailure(body?.error || '注册失败', { status: 200, data: body })
      const result = body.data
      if (result.token && result.emailVerificationRequired !== true) {
        token.value = result.token
        user.value = result.user
        await authStorage.saveAuthInfo(result.token, result.user)
        logActivity(ActivityType.REGISTER, { email: data.email })
      }
      return result
    } catch (e) {
      error.value = registerErrorText(e)
      console.error('Register error:', loggable(e))
      throw e
    } finally {
      loading.value = false
    }
  }

  async function fetchProfile(): Promise<void> {
    const sent = token.value
    if (!sent) return
    loading.value = true
    error.value = null
    try {
      const body = await authApi.getProfile()
      // The session may have ended or changed while the answer was on its way.
      if (token.value !== sent) return
      if (body?.success === true && body.data?.user) await persistUser(body.data.user)
      else error.value = body?.error || '获取用户信息失败'
    } catch (e) {
      if (token.value !== sent) return
      error.value = apiErrorText(e, '获取用户信息失败')
      console.error('Fetch profile error:', loggable(e))
      if (httpStatus(e) === 401) await logout()
    } finally {
      loading.value = false
    }
  }

  async function logout(): Promise<void> {
    user.value = null
    token.value = null
    error.value = null
    await authStorage.clearAuthInfo()
  }

  /** Runs a change of the signed-in account with the shared loading, error and console frame. */
  async function changeAccount<T>(fallback: string, label: string, run: (current: User) => Promise<T>): Promise<T | undefined> {
    if (!token.value || !user.value) return undefined
    loading.value = true
    error.value = null
    try {
      return await run(user.value)
    } catch (e) {
      error.value = apiErrorText(e, fallback)
      console.error(label, loggable(e))
      throw e
    } finally {
      loading.value = false
    }
  }

  /**
   * Writes settings computed from a fresh copy of the account: another window may have changed
   * them since this one loaded. `merge` gets the service's current settings and returns the keys
   * to write, or null when nothing needs writing; it may throw to refuse the change.
   */
  const updateSettings = (merge: (current: UserSettings) => UserSettings | null) =>
    changeAccount('更新用户信息失败', 'Update settings error:', async (held) => {
      const sent = token.value
      const me = requireSuccess(await authApi.getProfile(), '获取用户信息失败')
      const fresh = me.data?.user
      if (token.value !== sent || !fresh || fresh.id !== held.id) throw new ApiFailure('登录状态已变化，请刷新页面后重试')
      await persistUser(fresh)
      const changes = merge(fresh.settings ?? {})
      if (!changes) return fresh
      const body = requireSuccess(await authApi.updateProfile({ settings: changes }), '更新用户信息失败')
      if (!body.data?.user) throw new ApiFailure('更新用户信息失败')
      await persistUser(body.data.user)
      return body.data.user
    })

  const updateProfile = (changes: ProfileChanges) =>
    changeAccount('更新用户信息失败', 'Update profile error:', async () => {
      const body = requireSuccess(await authApi.updateProfile(changes), '更新用户信息失败')
      if (!body.data?.user) throw new ApiFailure('更新用户信息失败')
      await persistUser(body.data.user)
      return body.data.user
    })

  async function applyTagColors(current: User, colors: Record<string, string>) {
    await persistUser({ ...current, tagColors: colors })
    return colors
  }

  const updateTagColors = (map: Record<string, string>) =>
    changeAccount('更新标签颜色失败', 'Update tag colors error:', async (current) => {
      const body = requireSuccess(await authApi.updateTagColors(map), '更新标签颜色失败')
      return applyTagColors(current, body.data?.tagColors ?? {})
    })

  const deleteTagColor = (tag: string) =>
    changeAccount('删除标签颜色失败', 'Delete tag color error:', async (current) => {
      const body = requireSuccess(await authApi.deleteTagColor(tag), '删除标签颜色失败')
      return applyTagColors(current, body.data?.tagColors ?? {})
    })

  async function updateUserData(next: User): Promise<void> {
    await persistUser(next)
  }

  function checkAuthStatus(): boolean {
    const stored = authStorage.getAuthInfo()
    if (stored.token && stored.user) return true
    if (token.value || user.value) void logout()
    return false
  }

  async function updateUserTagData(customTags: string[], colors: Record<string, string>): Promise<void> {
    if (!user.value) return
    await persistUser({ ...user.value, settings: { ...user.value.settings, customTags }, tagColors: colors })
  }

  async function autoAssignTagDefaultColors(tags: readonly string[]): Promise<void> {
    if (!token.value || !user.value) return
    const existing = user.value.tagColors ?? {}
    const added = defaultRootColors(tags, existing)
    if (Object.keys(added).length === 0) return
    try {
      await updateTagColors({ ...existing, ...added })
    } catch (e) {
      console.error('❌ 自动分配默认颜色失败:', loggable(e))
    }
  }

  /** Adopts a token handed over from outside (the mobile app's sign-in hand-off). */
  async function setToken(next: string): Promise<void> {
    token.value = next
    user.value = null
    await authStorage.adoptToken(next)
    await fetchProfile()
  }

  const getSavedAccounts = () => authStorage.getAllAccounts()

  const signedOutElsewhere = new Set<() => void>()

  /** Calls `listener` when another window ends the session this one holds; returns the unsubscribe. */
  function onSignedOutElsewhere(listener: () => void): () => void {
    signedOutElsewhere.add(listener)
    return () => signedOutElsewhere.delete(listener)
  }

  /**
   * Takes in the session another window stored (sign-out, expiry, sign-in or switch), so this
   * window never shows one account while its requests carry another's token.
   */
  async function followStoredSession(): Promise<void> {
    const stored = authStorage.getAuthInfo()
    if (stored.token === token.value) {
      // The same session: a newer copy of the account, say with settings another window wrote.
      if (stored.user && user.value && stored.user.id === user.value.id) user.value = stored.user
      return
    }
    if (!stored.token) {
      user.value = null
      token.value = null
      error.value = null
      for (const listener of [...signedOutElsewhere]) listener()
      return
    }
    // Only a saved account's entry is known to own the new token; until the profile answers,
    // a token handed over elsewhere has no user here.
    token.value = stored.token
    user.value = authStorage.getAllAccounts().find((entry) => entry.token === stored.token)?.user ?? null
    await fetchProfile()
  }

  if (typeof window !== 'undefined') {
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || event.key === AUTH_TOKEN || event.key === USER_INFO) void followStoredSession()
    }
    window.addEventListener('storage', onStorage)
    onScopeDispose(() => window.removeEventListener('storage', onStorage))
  }

  async function switchAccount(userId: number): Promise<boolean> {
    const entry = await authStorage.switchToAccount(userId)
    if (!entry) return false
    token.value = entry.token
    user.value = entry.user
    try {
      await fetchProfile()
    } catch (e) {
      console.error('❌ 切换账户后获取用户信息失败:', loggable(e))
    }
    return true
  }

  return {
    user, token, loading, error,
    isAuthenticated, userNickname, tagColors,
    initAuth, login, register, fetchProfile, updateProfile, updateSettings, logout,
    clearError: () => { error.value = null },
    updateUserData, setUser: updateUserData, checkAuthStatus,
    updateTagColors, deleteTagColor, updateUserTagData, autoAssignTagDefaultColors,
    setToken, getSavedAccounts, switchAccount, followStoredSession, onSignedOutElsewhere,
  }
})
