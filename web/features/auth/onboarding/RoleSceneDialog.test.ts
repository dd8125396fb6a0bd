// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import type { User } from '@/core/session/user'
import { useAuthStore } from '@/core/stores/auth'
import RoleSceneDialog from './RoleSceneDialog.vue'

const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } })
const button = (text: string) => [...document.querySelectorAll('button')].find((b) => b.textContent?.trim().startsWith(text))!

function openDialog(put: () => Response) {
  const pinia = createPinia()
  setActivePinia(pinia)
  const auth = useAuthStore()
  auth.token = 'tok'
  auth.user = { id: 3, email: 'n@velquora.test', nickname: 'n', settings: { customTags: ['学习'] } } as User
  vi.spyOn(auth, 'updateUserData').mockResolvedValue()
  const fetch = vi.fn(async (_url: string, init?: RequestInit) =>
    init?.method === 'PUT' ? put() : json(200, { success: true, data: { eligible: true, profile: { revision: 4, current: { scenes: [] } }, customTags: ['学习'] } }))
  vi.stubGlobal('fetch', fetch)
  const wrapper = mount(RoleSceneDialog, { props: { open: true }, attachTo: document.body, global: { plugins: [pinia, appI18n] } })
  return { wrapper, fetch }
}

async function chooseWorkAndLife(): Promise<void> {
  await flushPromises()
  ;(document.querySelector('[data-scene="work"]') as HTMLButtonElement).click()
  ;(document.querySelector('[data-scene="life"]') as HTMLButtonElement).click()
  await flushPromises()
  button('下一步').click()
  await flushPromises()
}

describe('RoleSceneDialog', () => {
  beforeEach(() => {
    HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) { this.setAttribute('open', '') }
  })
  afterEach(() => {
    document.body.innerHTML = ''
  })

  it('work and life save their new tags once each (学习 is already there), with the revision read', async () => {
    const { wrapper, fetch } = openDialog(() => json(200, { success: true, data: { profile: { revision: 5 }, customTags: [] } }))
    await chooseWorkAndLife()
    expect(button('确认并添加').textContent).toContain('确认并添加 7 个标签')
    button('确认并添加').click()
    await flushPromises()
    const put = fetch.mock.calls.find(([, init]) => init?.method === 'PUT')!
    expect(JSON.parse(put[1]!.body as string)).toEqual({
      choice: 'selected', scenes: ['work', 'life'], tags: ['工作', '项目', '会议', '沟通', '运动', '娱乐', '休息'], revision: 4,
    })
    expect(wrapper.emitted('close')).toHaveLength(1)
  })

  it('a stale revision keeps the dialog open with the service message', async () => {
    const { wrapper } = openDialog(() => json(409, { success: false, message: '使用场景已在其他地方更新，请重新打开后再试。' }))
    await chooseWorkAndLife()
    button('确认并添加').click()
    await flushPromises()
    expect(document.body.textContent).toContain('使用场景已在其他地方更新，请重新打开后再试。')
    expect(wrapper.emitted('close')).toBeUndefined()
  })

  it('a third scene is refused with its message', async () => {
    openDialog(() => json(500, {}))
    await flushPromises()
    for (const id of ['study', 'work', 'life']) (document.querySelector(`[data-scene="${id}"]`) as HTMLButtonElement).click()
    await flushPromises()
    expect(document.querySelector('[data-scene="life"]')!.getAttribute('aria-pressed')).toBe('false')
    expect(document.body.textContent).toContain('最多选择两个场景，可先取消一个。')
  })
})
