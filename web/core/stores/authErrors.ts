// The texts the sign-in and registration views show for a failed attempt, by HTTP status.
import { apiErrorText, httpStatus, serviceMessage } from '@/core/api/apiError'

export function loginErrorText(error: unknown): string {
  switch (httpStatus(error)) {
    case 401: return '邮箱或密码错误，请检查后重试'
    case 403: return '请先验证您的邮箱地址后再登录'
    case 404: return '用户不存在，请先注册账户'
    case 400: return serviceMessage(error) ?? '登录信息不正确，请检查输入'
    case 500: return '服务器内部错误，请稍后再试'
    default: return apiErrorText(error, '登录失败，请重试')
  }
}

export function registerErrorText(error: unknown): string {
  switch (httpStatus(error)) {
    case 409: return '该邮箱已被注册，请使用其他邮箱或直接登录'
    case 400: return serviceMessage(error) ?? '注册信息不正确，请检查输入'
    case 500: return '服务器内部错误，请稍后再试'
    default: return apiErrorText(error, '注册失败，请重试')
  }
}
