// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { reactive } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import SettingsProfileBlock from './SettingsProfileBlock.vue'

const store = vi.hoisted(() => ({ current: null as null | { user: { id: number; nickname: string; email: string } } }))
vi.mock('@/core/stores/auth', () => ({ useAuthStore: () => store.current }))
vi.mock('@/core/api/urlHelper', () => ({ getFullUrl: (path: string) => `http://service.test${path}` }))

describe('the nickname field', () => {
  it('follows a newer name from the profile until the user types one', async () => {
    store.current = reactive({ user: { id: 3, nickname: '旧名字', email: 'a@velquora.test' } })
    const wrapper = mount(SettingsProfileBlock, { props: { defaultAvatars: [] }, global: { plugins: [appI18n] } })
    const field = () => wrapper.find('input[type="text"]').element as HTMLInputElement
    expect(field().value).toBe('旧名字')
    store.current.user = { ...store.current.user, nickname: '新名字' }
    await flushPromises()
    expect(field().value).toBe('新名字')
    await wrapper.find('input[type="text"]').setValue('我自己起的')
    store.current.user = { ...store.current.user, nickname: '又一个' }
    await flushPromises()
    expect(field().value).toBe('我自己起的')
  })
})
