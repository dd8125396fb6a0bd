import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { User } from '@/core/session/user'
import { useAuthStore } from '@/core/stores/auth'
import { syncSceneProfile } from './syncSceneProfile'

const alice = { id: 1, email: 'a@velquora.test', nickname: 'a', settings: { customTags: ['工作'] } } as User
const bob = { id: 2, email: 'b@velquora.test', nickname: 'b', settings: {} } as User

function answer(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } })
}

describe('syncSceneProfile', () => {
  let auth: ReturnType<typeof useAuthStore>
  beforeEach(() => {
    setActivePinia(createPinia())
    auth = useAuthStore()
    auth.token = 'tok-a'
    auth.user = { ...alice }
    vi.spyOn(auth, 'updateUserData').mockImplementation(async (next) => { auth.user = next })
  })
  afterEach(() => vi.unstubAllGlobals())

  it('reads with the bearer token and no caching', async () => {
    const fetch = vi.fn(async () => answer(200, { success: true, data: { eligible: true, profile: null, customTags: [] } }))
    vi.stubGlobal('fetch', fetch)
    await expect(syncSceneProfile()).resolves.toEqual({ eligible: true, profile: null, customTags: [] })
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit]
    expect(url).toMatch(/\/users\/scene-profile$/)
    expect(init).toMatchObject({ method: 'GET', cache: 'no-store', headers: { Authorization: 'Bearer tok-a' } })
  })

  it('stores the answered profile and tags in the user after a write', async () => {
    const profile = { current: { choice: 'selected', scenes: ['work'] }, revision: 1 }
    vi.stubGlobal('fetch', vi.fn(async () => answer(200, { success: true, data: { profile, customTags: ['工作', '会议'] } })))
    await syncSceneProfile({ choice: 'selected', scenes: ['work'], tags: ['会议'], revision: 0 })
    expect(auth.user?.settings).toEqual({ customTags: ['工作', '会议'], sceneProfile: profile })
  })

  it('refuses an answer that arrives after the account switched, and writes nothing', async () => {
    let release!: (r: Response) => void
    vi.stubGlobal('fetch', vi.fn(() => new Promise<Response>((resolve) => { release = resolve })))
    const pending = syncSceneProfile({ choice: 'skipped', scenes: [], tags: [], revision: 0 })
    auth.token = 'tok-b'
    auth.user = { ...bob }
    release(answer(200, { success: true, data: { profile: { revision: 1 }, customTags: ['x'] } }))
    await expect(pending).rejects.toThrow('账号已切换，请重新打开。')
    expect(auth.updateUserData).not.toHaveBeenCalled()
    expect(auth.user.settings).toEqual({})
  })

  it.each([
    ['the service message of a 409', answer(409, { success: false, message: '使用场景已在其他地方更新，请重新打开后再试。' }), '使用场景已在其他地方更新，请重新打开后再试。'],
    ['a 500 without a body', new Response('', { status: 500 }), '暂时无法保存，请重试。'],
    ['a 200 that is not a success', answer(200, { success: false }), '暂时无法保存，请重试。'],
  ])('fails with %s', async (_name, response, text) => {
    vi.stubGlobal('fetch', vi.fn(async () => response))
    await expect(syncSceneProfile()).rejects.toThrow(text)
  })

  it('needs a session', async () => {
    auth.token = null
    await expect(syncSceneProfile()).rejects.toThrow('请先登录。')
  })
})
