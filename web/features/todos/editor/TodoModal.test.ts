// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { appI18n } from '@/core/i18n/appI18n'
import { createTodoWithSubtasks } from '../subtaskDrafts'
import type { Todo, TodoBody } from '../todoTypes'
import TodoModal from './TodoModal.vue'

beforeEach(() => setActivePinia(createPinia()))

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
})
