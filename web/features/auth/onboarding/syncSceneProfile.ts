// The usage-scene profile exchange, bound to the account that started it.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { useAuthStore } from '@/core/stores/auth'
import type { SceneProfile } from './usageScenes'

export interface SceneProfileAnswer {
  eligible?: boolean
  profile?: SceneProfile | null
  customTags?: string[]
}

export interface SceneProfileChange {
  choice: 'selected' | 'skipped'
  scenes: string[]
  tags: string[]
  revision: number
}

const READ_LIMIT_MS = 4000
const WRITE_LIMIT_MS = 15_000
const SIGNED_OUT = '请先登录。'
const SWITCHED = '账号已切换，请重新打开。'
const FAILED = '暂时无法保存，请重试。'

/** GET without a body, PUT with one; fails with a text the dialog shows. */
export async function syncSceneProfile(change?: SceneProfileChange): Promise<SceneProfileAnswer> {
  const auth = useAuthStore()
  const token = auth.token
  const userId = auth.user?.id
  if (!token || userId === undefined) throw new Error(SIGNED_OUT)
  const stillSame = () => auth.token === token && auth.user?.id === userId

  let response: Response
  let body: { success?: boolean; data?: SceneProfileAnswer; message?: string } | undefined
  try {
    response = await fetch(`${apiEnvironment.getCurrentApiUrl()}/users/scene-profile`, {
      method: change ? 'PUT' : 'GET',
      headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
      body: change ? JSON.stringify(change) : undefined,
      cache: 'no-store',
      signal: AbortSignal.timeout(change ? WRITE_LIMIT_MS : READ_LIMIT_MS),
    })
    body = await response.json().catch(() => undefined)
  } catch {
    if (!stillSame()) throw new Error(SWITCHED)
    throw new Error(FAILED)
  }
  if (!stillSame()) throw new Error(SWITCHED)
  if (!response.ok || body?.success !== true) {
    throw new Error(typeof body?.message === 'string' && body.message ? body.message : FAILED)
  }
  const data = body.data ?? {}
  if (change && auth.user) {
    const settings = { ...auth.user.settings, sceneProfile: data.profile ?? undefined, customTags: data.customTags ?? auth.user.settings?.customTags }
    await auth.updateUserData({ ...auth.user, settings })
  }
  return data
}
