// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { tagsApi } from '@/core/api/services/tagsApi'
import { appI18n } from '@/core/i18n/appI18n'
import { useAuthStore } from '@/core/stores/auth'
import { createTodoWithSubtasks } from '../subtaskDrafts'
import type { Todo, TodoBody } from '../todoTypes'
import TodoModal from './TodoModal.vue'

beforeEach(() => {
  setActivePinia(createPinia())
  vi.spyOn(tagsApi, 'getUserTags').mockResolvedValue({ success: true, data: { frequent: ['阅读'], recentlyUsed: ['运动', '工作/会议', '学习'] } })
})

function open(props: Record<string, unknown> = {}) {
  return mount(TodoModal, { props: { show: false, defaultDate: '2026-05-06', ...props }, global: { plugins: [appI18n] }, attachTo: document.body })
}

const lastBody = (wrapper: ReturnType<typeof open>) => wrapper.emitted('submit')!.at(-1)![0] as TodoBody

describe('TodoModal', () => {
  it('moves the end with the start and keeps the span', async () => {
    const wrapper = open()
    await wrapper.setProps({ show: true })
    await wrapper.get('[data-testid="todo-modal-start"]').setValue('2026-05-06T10:00')
    await wrapper.get('[data-testid="todo-modal-end"]').setValue('2026-05-06T11:30')
    await wrapper.get('[data-testid="todo-modal-start"]').setValue('2026-05-06T14:00')
    expect((wrapper.get('[data-testid="todo-modal-end"]').element as HTMLInputElement).value).toBe('2026-05-06T15:30')
    wrapper.unmount()
  })

  it('after the second of three sub-tasks failed shows the partial notice and a retry creates only the rest', async () => {
    const wrapper = open()
    await wrapper.setProps({ show: true })
    await wrapper.get('[data-testid="todo-modal-title"]').setValue('发布')
    await wrapper.findAll('button').find((b) => b.text() === '子任务')!.trigger('click')
    for (let i = 0; i < 3; i++) await wrapper.findAll('button').find((b) => b.text().includes('添加子任务'))!.trigger('click')
    const boxes = wrapper.findAll('[data-testid="todo-modal-subtask"]')
    for (const [i, box] of boxes.entries()) await box.setValue(`子${i + 1}`)

    const created: string[] = []
    let failOnce = true
    const create = async (body: TodoBody): Promise<Todo> => {
      if (body.title === '子2' && failOnce) {
        failOnce = false
        throw new ApiFailure('网络错误')
      }
      created.push(body.title!)
      return { id: created.length, title: body.title!, status: 'pending' }
    }

    await wrapper.get('[data-testid="todo-modal-submit"]').trigger('click')
    await expect(createTodoWithSubtasks(create, lastBody(wrapper))).rejects.toThrow('网络错误')
    await wrapper.setProps({ failure: '网络错误' })
    expect(wrapper.text()).toContain('父任务已创建。未完成的子任务会在重试时继续创建，已成功的项目不会重复。')

    await wrapper.get('[data-testid="todo-modal-submit"]').trigger('click')
    await createTodoWithSubtasks(create, lastBody(wrapper))
    expect(created).toEqual(['发布', '子1', '子2', '子3'])
    wrapper.unmount()
  })

  it('offers # completion on the title, the last used tags, and a library grouped by tag colour', async () => {
    const wrapper = open({ userTags: ['学习', '生活', '工作'] })
    await wrapper.setProps({ show: true })
    await vi.waitFor(() => expect(wrapper.findAll('[data-testid="todo-modal-last-tag"]').length).toBe(2))
    expect(wrapper.get('[data-testid="todo-modal-title"]').attributes('aria-autocomplete')).toBe('list')
    expect(wrapper.findAll('[data-testid="todo-modal-last-tag"]').map((b) => b.text())).toEqual(['#运动', '#工作/会议'])

    await wrapper.findAll('button').find((b) => b.text() === '选择标签')!.trigger('click')
    expect(wrapper.text()).toContain('常用标签')
    // Blue (工作), then the brand colour (生活, 阅读, 运动 in Chinese order), then green (学习).
    expect(wrapper.findAll('[data-testid="todo-modal-library-tag"]').map((b) => b.text())).toEqual(
      ['#工作', '#工作/会议', '#生活', '#阅读', '#运动', '#学习'],
    )
    wrapper.unmount()
  })

  it('sorts by the user colours of the signed-in account', async () => {
    useAuthStore().user = { id: 1, tagColors: { 学习: '#000000' } } as never
    const wrapper = open({ userTags: ['工作', '学习'] })
    await wrapper.setProps({ show: true })
    await wrapper.findAll('button').find((b) => b.text() === '选择标签')!.trigger('click')
    expect(wrapper.findAll('[data-testid="todo-modal-library-tag"]').map((b) => b.text())[0]).toBe('#学习')
    wrapper.unmount()
  })
})
