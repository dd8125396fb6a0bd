// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith } from '@/core/api/fakeAdapter'
import { setToken } from '@/core/session/tokenStorage'
import type { User } from '@/core/session/user'
import { useAuthStore } from '@/core/stores/auth'
import { addTagsToRegistry, registryAdditions } from './tagRegistry'

describe('registryAdditions', () => {
  it.each<[string[], string[], string[]]>([
    [['学习/英语/听力'], ['学习'], ['学习/英语', '学习/英语/听力']],
    [['运动'], ['运动'], []],
    [['a/b', 'a/c'], [], ['a', 'a/b', 'a/c']],
  ])('%j over %j adds %j', (tags, existing, added) => {
    expect(registryAdditions(tags, existing)).toEqual(added)
  })
})

describe('addTagsToRegistry', () => {
  let stored: User
  beforeEach(async () => {
    setActivePinia(createPinia())
    await setToken('auth_token', 'tok')
    const auth = useAuthStore()
    auth.token = 'tok'
    // This window read its list earlier; another device has since added "阅读".
    auth.user = { id: 1, email: 'a@x.test', nickname: 'A', settings: { customTags: ['工作'] } }
    stored = { ...auth.user, settings: { customTags: ['工作', '阅读'] } }
  })

  it('re-reads the account and adds to its list, so tags added elsewhere stay', async () => {
    const sent = answerWith(apiClient, (req) => {
      if (req.url === '/auth/me') return { status: 200, data: { success: true, data: { user: stored } } }
      const settings = (req.data as { settings: Record<string, unknown> }).settings
      stored = { ...stored, settings: { ...stored.settings, ...settings } }
      return { status: 200, data: { success: true, data: { user: stored } } }
    })
    expect(await addTagsToRegistry(['工作/项目'])).toEqual(['工作/项目'])
    expect(sent.map((r) => `${r.method} ${r.url}`)).toEqual(['GET /auth/me', 'PUT /auth/profile'])
    expect((sent[1]!.data as { settings: { customTags: string[] } }).settings.customTags).toEqual(['工作', '阅读', '工作/项目'])
    expect(useAuthStore().user?.settings?.customTags).toEqual(['工作', '阅读', '工作/项目'])
  })
})

describe('addTagsToRegistry without the account', () => {
  beforeEach(async () => {
    setActivePinia(createPinia())
    await setToken('auth_token', 'tok')
  })

  it('writes nothing and says the library is not loaded', async () => {
    const sent = answerWith(apiClient, () => ({ status: 500, data: { success: false, message: '服务忙' } }))
    await expect(addTagsToRegistry(['新'])).rejects.toThrow('标签库暂未加载成功，请稍后重试。已选标签会保留。')
    expect(sent.map((r) => r.method)).toEqual(['GET'])
  })
})
